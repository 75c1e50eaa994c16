// A Socket.IO client written by others, which plays one quick match on our server.
// node player.js ADDRESS TOKEN USER_ID POINTS prints a word at each step, and last its ranking.
const {io} = require("socket.io-client");

const [address, token, id, points] = process.argv.slice(2);
const socket = io(address, {transports: ["websocket"], extraHeaders: {Authorization: `Bearer ${token}`}});
let room;

socket.on("connect", async () => {
  const {status} = await socket.emitWithAck("authenticate", {id});
  const joined = await socket.emitWithAck("joinPublic", {id, noOfPlayers: 2, roomFee: 500, winAmount: 900});
  room = joined.data.room;
  console.log(status === 1 ? "joined" : "refused");
});
socket.on("loadAssets", () => socket.emit("playerReadyState", {id, room}));
socket.on("gameStarted", () => socket.emit("onRun", {token: id, points: Number(points), room}));
socket.on("gameCompleted", ({data}) => {
  console.log(JSON.stringify(data.rank.find(row => row.id === id)));
  socket.close();
});
