// Serves a folder from a process of its own, as a real web server would,
// so that the benchmark's own work does not slow the answers down. Prints
// the address, then serves until stopped.

import { serveFolder } from '../tests/support/server.js';

const server = await serveFolder(process.argv[2] ?? '.');
console.log(server.url);
