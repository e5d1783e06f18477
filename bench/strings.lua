-- A long string built by concatenation, with sub and len along the way.
local letters = "abcdefghijklmnopqrstuvwxyz"
local total = 0
local s = ""
for pass = 1, 100 do
  s = ""
  for i = 1, 4000 do
    local p = i % 26 + 1
    s = s .. string.sub(letters, p, p)
    total = total + #s
  end
  total = total + string.byte(s, 2000)
end
print(string.format("strings %d %d", #s, total))
