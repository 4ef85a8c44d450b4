// Makes the backend misbehave on request. A call that meets a fault is never applied.
const FAULTS = {
  none: (request, response, next) => next(),
  refuse: (request) => request.socket.destroy(),
  stall: () => {},
  error: (request, response) => response.status(500).json({ code: 1, error: 'Internal server error.' }),
  portal: (request, response) => response.type('html').send('<html><body>Welcome to the hotel network</body></html>'),
  hollow: (request, response) => response.json({}),
};

class Faults {
  #current = 'none';
  #sockets = new Set();

  constructor(server) {
    server.on('connection', (socket) => {
      this.#sockets.add(socket);
      socket.on('close', () => this.#sockets.delete(socket));
    });
  }

  middleware = (request, response, next) => FAULTS[this.#current](request, response, next);

  // A fault ends by cutting every connection but the caller's, so no call made under it is applied late.
  set(name, callerSocket) {
    if (!Object.hasOwn(FAULTS, name)) throw new Error(`unknown fault: ${name}`);
    if (this.#current !== 'none') {
      for (const socket of this.#sockets) if (socket !== callerSocket) socket.destroy();
    }
    this.#current = name;
  }
}

module.exports = { Faults };
