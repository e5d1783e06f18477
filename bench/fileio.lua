-- Writing and reading a 100000-line file.
local f = assert(io.open("fileio.tmp", "w"))
for i = 1, 100000 do
  f:write("line ", i, "\n")
end
f:close()
local lines, total = 0, 0
for line in io.lines("fileio.tmp") do
  lines = lines + 1
  total = total + #line
end
print(string.format("fileio %d %d", lines, total))
