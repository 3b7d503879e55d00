-- The chat's transport: lines go to the gateway's chat service as protobuf messages, and come back
-- from it to every player, the sender included.
--
--   link.on_line = function(sender, text) ... end
--   link.on_state = function(state, reason) ... end  -- "connecting", "online" or "offline"
--   link.connect(host)
--   link.send("Ada", "hello")

local protobuf = require "protobuf.c"

protobuf.register(Utils.LoadProto("proto/chat.pb"))

local CHAT_SERVICE = 1
local Event = SocketManager.TcpEvent

local link = {
  state = "offline",
  on_line = function(sender, text) end,
  on_state = function(state, reason) end,
}

local function set_state(state, reason)
  link.state = state
  link.on_state(state, reason)
end

local function on_event(event, bytes)
  if event == Event.ReceiveMessage then
    -- Any client can send anything to the service.
    local ok, line = pcall(protobuf.decode, "chat.Line", bytes)
    if ok then link.on_line(line.sender, line.text) end
  elseif event == Event.ConnnectSuccess then
    set_state("online")
  elseif event == Event.ConnnectFail then
    set_state("offline", "the gateway has no chat service")
  elseif event == Event.Exception then
    set_state("offline", link.state == "online" and "the link has closed" or "no gateway answered")
  end
end

-- Without a port, or when that one does not answer, the static configuration's ports are tried.
function link.connect(host, port)
  local gateway = SocketManager.Instance
  gateway:SetCallback(on_event)
  gateway:SetLevelCall(function(_, reason) set_state("offline", reason) end)
  gateway:Connect(host, port or 0, 0, CHAT_SERVICE)
  set_state("connecting")
end

-- False when the link is not online.
function link.send(sender, text)
  if link.state ~= "online" then return false end
  SocketManager.Instance:Send(protobuf.encode("chat.Line", { sender = sender, text = text }))
  return true
end

function link.close()
  SocketManager.Instance:Close()
end

return link
