// Starts Vesparo in the page: the program's windows are drawn in #skaerm, and the user's
// files (the calibration and the kept leak list) live in the browser's storage for this site.
'use strict';

// The home folder the program keeps its files in. Without this the files would live in the
// page's memory and be gone at the next reload: the folder is the browser's own database
// (IndexedDB), read in before the program starts; the program copies every write back.
const hjemmemappe = '/home/web_user';

function brugBrowserensLager(instans) {
  const FS = instans.FS;
  FS.mount(FS.filesystems.IDBFS, {}, hjemmemappe);
  instans.addRunDependency('browserens-lager');
  FS.syncfs(true, (fejl) => {
    // A browser that keeps nothing (a private window with storage turned off) still runs
    // the program; it only forgets at the end.
    if (fejl) console.warn('Vesparo: browserens lager kunne ikke læses:', fejl);
    instans.removeRunDependency('browserens-lager');
  });
}

async function start() {
  const skaerm = document.getElementById('skaerm');
  const besked = document.getElementById('besked');
  const vis = (tekst) => {
    besked.textContent = tekst;
    besked.hidden = false;
  };
  try {
    await qtLoad({
      qt: {
        entryFunction: window.vesparo_entry,
        containerElements: [skaerm],
        onLoaded: () => { besked.hidden = true; },
        onExit: (slut) => {
          if (slut.crashed) {
            vis('Vesparo stoppede med en fejl. Indlæs siden igen for at starte forfra.');
            console.error('Vesparo stoppede:', slut.text);
          } else {
            vis('Vesparo er lukket. Indlæs siden igen for at starte programmet.');
          }
        },
      },
      preRun: [brugBrowserensLager],
    });
  } catch (fejl) {
    vis('Vesparo kunne ikke starte i denne browser.');
    console.error('Vesparo kunne ikke starte:', fejl);
  }
}

start();
