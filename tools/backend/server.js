// The throw-away backend: Parse Server with the game's cloud functions, and the hosts around it, on one loopback port.
const { randomBytes } = require('node:crypto');
const { once } = require('node:events');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { parseArgs } = require('node:util');
const { Database } = require('./database');
const { Faults } = require('./faults');

const { values: options } = parseArgs({
  options: {
    store: { type: 'string', default: path.join(__dirname, '../../build/share/zumbrel/store') },
    attached: { type: 'boolean', default: false },
  },
});

const secret = (length) => randomBytes(length / 2).toString('hex');
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zumbrel-backend-'));
fs.chmodSync(folder, 0o711); // the database's own user must get through to its folder
const database = new Database(path.join(folder, 'db'));

let stopping = false;
async function stop(error) {
  if (stopping) return;
  stopping = true;
  if (error) console.error(error);
  await database.stop();
  fs.rmSync(folder, { recursive: true, force: true, maxRetries: 10 });
  process.exit(error ? 1 : 0);
}

function gameConfiguration(origin) {
  return {
    backend: {
      url: `${origin}/parse`,
      appId: secret(32),
      restApiKey: secret(32),
      usernamePrefix: secret(8),
      passwordPrefix: secret(8),
      controlUrl: `${origin}/control/${secret(32)}`,
    },
    fileStore: { url: `${origin}/store/` },
    remoteConfig: { url: `${origin}/remote-config` },
    geoIp: { jsonpUrl: `${origin}/geo1`, jsonUrl: `${origin}/geo2`, secondJsonUrl: `${origin}/geo3` },
    pictures: {
      flagsUrl: `${origin}/flags`,
      facebookUrl: `${origin}/social`,
      googleUrl: `${origin}/people`,
      googleApiKey: secret(32),
    },
    signIn: { mailDomain: 'players.invalid' },
  };
}

// The cloud functions that change what the backend keeps. A call of one of them with an X-Parse-Request-Id is applied
// once: a copy with the same id is answered with error 159, "Duplicate request", and changes nothing. Parse keeps the
// ids in a table of its own; on PostgreSQL nothing takes them out again, so an id is never forgotten while this
// backend lives. The cloud functions give back the id of a call that failed (cloud/index.js), so that a repeat means
// that the first copy was applied.
const APPLIED_ONCE = [
  'signup',
  'updateUserData',
  'setSongRecords',
  'updateSongRecords?[A-Za-z]*',
  'updateChallengeRecordAndGetLeaderboard',
  'syncATTLChallengeRecord',
  'setClaimedToRecord',
];

async function startParse(backend) {
  const { ParseServer } = require('parse-server');
  // Standard output is for the configuration's path alone, and Parse logs before it reads its options.
  require('parse-server/lib/Adapters/Logger/WinstonLogger').configureLogger({ silent: true });
  const parse = new ParseServer({
    databaseURI: 'postgres://zumbrel@localhost/postgres',
    databaseOptions: database.options,
    serverURL: backend.url,
    appId: backend.appId,
    restAPIKey: backend.restApiKey,
    masterKey: secret(32),
    maintenanceKey: secret(32),
    allowClientClassCreation: false,
    directAccess: true,
    idempotencyOptions: { paths: APPLIED_ONCE.map((name) => `functions/${name}$`), ttl: 365 * 86400 },
    silent: true,
  });
  await parse.start();
  return parse.app;
}

async function main() {
  const express = require('express');
  const app = express();
  const server = http.createServer(app).listen(0, '127.0.0.1');
  const faults = new Faults(server);
  await once(server, 'listening');
  const origin = `http://127.0.0.1:${server.address().port}`;
  const configuration = gameConfiguration(origin);
  const settings = { remoteConfig: {}, countries: ['DE', 'DE', 'DE'] };

  const databaseStarted = database.start();
  require('parse-server'); // loads while the database starts
  await databaseStarted;
  app.use('/parse', faults.middleware, await startParse(configuration.backend));
  const orders = {
    ...(await require('./cloud').install()),
    fault: ({ name }, request) => faults.set(name, request.socket),
    set: (changes) => Object.assign(settings, changes),
  };

  const controlPath = new URL(configuration.backend.controlUrl).pathname;
  app.post(`${controlPath}/:order`, express.json(), async (request, response) => {
    try {
      if (!Object.hasOwn(orders, request.params.order)) throw new Error('no such order');
      response.json((await orders[request.params.order](request.body ?? {}, request)) ?? {});
    } catch (error) {
      response.status(400).json({ error: error.message });
    }
  });
  app.use(require('./hosts').hosts(origin, options.store, settings));

  const file = path.join(folder, 'config.json');
  fs.writeFileSync(file, `${JSON.stringify(configuration, null, 2)}\n`, { mode: 0o600 });
  console.log(file);
}

for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP']) process.on(signal, () => stop());
process.on('uncaughtException', stop);
if (options.attached) for (const event of ['end', 'error']) process.stdin.on(event, () => stop()).resume();
main().catch(stop);
