-- The lines that the chat shows, oldest first. They come from other players, so each is cut down
-- to something that is safe to show, and only so many are kept.

local LONGEST_SENDER, LONGEST_TEXT = 24, 200
local MOST_LINES, DROPPED_AT_ONCE = 500, 100

-- What was said in the harbour before the player came.
local EARLIER = {
  { "Harbour master", "#YWelcome to the harbour!#n Drag or fling these lines to read back." },
  { "Mei", "今天风平浪静，正好出海 #3" },
  { "Tomas", "Has anyone seen my anchor?" },
  { "Ines", "Try your bag, somewhere near #Gitem 76543#n. I went through mine last night: fourteen "
    .. "thousand fish, as many shells, and more bottles than I care to explain #1" },
  { "Tomas", "Found it #2#2#2" },
  { "Mei", "#B潮汐预报：#n明天清晨六点涨潮，傍晚七点退潮。小岛东边的礁石很多，请大家绕行，"
    .. "天黑之前一定要回到港口。#R风浪大的时候不要出海！#n祝各位满载而归 #4" },
  { "Harbour master", "The ferry to the island leaves when you do." },
  { "Ines", "#RRed#n sky at night, #Bsailor's#n #Ydelight#n #4" },
}

-- At most `longest` characters, on one line.
local function tidy(text, longest)
  local characters = {}
  for character in text:gmatch("[^\128-\191][\128-\191]?[\128-\191]?[\128-\191]?") do
    if #characters == longest then return table.concat(characters) .. "…" end
    table.insert(characters, character:find("^%c") and " " or character)
  end
  return table.concat(characters)
end

local History = {}
History.__index = History

function History.new()
  local history = setmetatable({}, History)
  for _ = 1, 5 do
    for _, line in ipairs(EARLIER) do history:add(line[1], line[2]) end
  end
  return history
end

-- Gives the line as it was kept. Its `markup` has the colour short codes and emoji of its `text`,
-- but no bracket codes, which could hide or restyle it: a code without effect breaks up each one.
function History:add(sender, text)
  if #self >= MOST_LINES then
    for index = 1, #self do self[index] = self[index + DROPPED_AT_ONCE] end
  end
  local line = { sender = tidy(sender, LONGEST_SENDER), text = tidy(text, LONGEST_TEXT) }
  line.markup = line.text:gsub("%[", "[[/u]")
  table.insert(self, line)
  return line
end

return History
