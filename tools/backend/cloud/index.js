// Registers the cloud functions, and returns the orders that a test or a developer may give.
const players = require('./players');
const records = require('./records');
const rivals = require('./rivals');
const seasons = require('./seasons');
const songs = require('./songs');
const { MASTER, createTables } = require('./store');

// One call at a time, so that none of them has to think about the others.
let lastCall = Promise.resolve();
const inTurn = (work) => (params) => {
  const call = lastCall.then(() => work(params));
  lastCall = call.catch(() => {});
  return call;
};

// Parse takes a request id before the function runs; a call that failed gives it back, so that its copy is applied.
async function forgetRequestId(request) {
  const id = request.headers?.['x-parse-request-id'];
  if (!id) return;
  const taken = await new Parse.Query('_Idempotency').equalTo('reqId', id).first(MASTER);
  await taken?.destroy(MASTER);
}

const applyOnce = (work) => async (request) => {
  try {
    return await work(request.params);
  } catch (error) {
    await forgetRequestId(request).catch(() => {});
    throw error;
  }
};

async function install() {
  await createTables();
  for (const { functions } of [players, records, seasons, songs]) {
    for (const [name, work] of Object.entries(functions)) {
      Parse.Cloud.define(name, applyOnce(inTurn(work)));
    }
  }
  return {
    'end-season': inTurn(seasons.endSeason),
    seed: inTurn(rivals.seed),
    player: inTurn(async ({ id }) => players.ownUser(await players.playerById(id))),
  };
}

module.exports = { install };
