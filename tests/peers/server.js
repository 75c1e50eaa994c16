// A Socket.IO server written by others, for our client to talk to.
// node server.js PORT [KEY_AND_CERTIFICATE.pem] prints the port that it listens on.
const fs = require("fs");
const {Server} = require("socket.io");

const [port, pemFile] = process.argv.slice(2);
const pem = pemFile && fs.readFileSync(pemFile);
const web = pem ? require("https").createServer({key: pem, cert: pem})
                : require("http").createServer();
const io = new Server(web, {pingInterval: 50, pingTimeout: 20000});

io.use((socket, next) =>
  next(socket.handshake.headers.authorization === "Bearer bad" ? new Error("refused") : undefined));

io.on("connection", socket => {
  socket.emit("welcome", socket.handshake.headers.authorization);
  socket.conn.on("heartbeat", () => socket.emit("heard"));
  socket.on("echo", (value, answer) => answer(value));
  socket.on("count", last => {
    for (let number = 1; number <= last; ++number) socket.emit("number", number);
  });
  socket.on("raw", texts => texts.forEach(text => socket.conn.write(text)));
  socket.on("flood", size => socket.emit("flood", "x".repeat(size)));
  socket.on("dismiss", () => socket.disconnect());
});

web.listen(Number(port), "127.0.0.1", () => console.log(web.address().port));
