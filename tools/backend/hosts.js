// The services around the backend: file store, remote configuration, geo-IP lookups and picture hosts.
const express = require('express');
const pictures = require('./pictures');

// `settings` may change while the server runs.
function hosts(origin, storeFolder, settings) {
  const router = express.Router();
  const sendPng = (response, png) => (png ? response.type('png').send(png) : response.sendStatus(404));

  router.use('/store', express.static(storeFolder));
  router.get('/remote-config', (request, response) => response.json(settings.remoteConfig));

  router.get('/geo1/jsonp', (request, response) =>
    response.send(`(${JSON.stringify({ address: { country_code: settings.countries[0] } })})`));
  router.get('/geo2/json/', (request, response) => response.json({ countryCode: settings.countries[1] }));
  router.get('/geo3/json/', (request, response) => response.json({ country_code: settings.countries[2] }));

  router.get('/flags/data/flags/small/:code.png', async (request, response) =>
    sendPng(response, await pictures.flag(request.params.code)));
  router.get(['/social/:id/picture', '/photos/s200/:id'], async (request, response) =>
    sendPng(response, await pictures.avatar(request.params.id)));
  router.get('/people/v1/people/:id', (request, response) => {
    const id = encodeURIComponent(request.params.id);
    const metadata = { primary: true, source: { type: 'PROFILE', id } };
    response.json({ resourceName: `people/${id}`, etag: '', photos: [{ url: `${origin}/photos/s100/${id}`, metadata }] });
  });
  return router;
}

module.exports = { hosts };
