-- A text of words built with string.char from a fixed generator, then
-- scanned word by word with find and sub, and character by character.
local x = 7
local text = ""
for w = 1, 600 do
  x = (x * 75 + 74) % 65537
  local n = x % 6 + 2
  for k = 1, n do
    x = (x * 75 + 74) % 65537
    text = text .. string.char(97 + x % 26)
  end
  text = text .. " "
end
local words, sum, vowels, starts = 0, 0, 0, 0
local short
for pass = 1, 600 do
  local p = 1
  local q = string.find(text, " ", p, true)
  short = ""
  while q do
    local word = string.sub(text, p, q - 1)
    words = words + 1
    sum = (sum + string.byte(word) * #word) % 1000000
    if string.sub(word, 1, 1) == "s" then starts = starts + 1 end
    short = short .. string.sub(word, 1, 2)
    p = q + 1
    q = string.find(text, " ", p, true)
  end
  for i = 1, #text do
    local c = string.byte(string.sub(text, i, i))
    if c == 97 or c == 101 or c == 105 or c == 111 or c == 117 then vowels = vowels + 1 end
  end
end
print("scan " .. #text .. " " .. words .. " " .. sum .. " " .. vowels .. " " .. starts .. " " .. #short)
