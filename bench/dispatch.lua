-- A small stack machine whose loop is an if-elseif chain over opcodes from
-- a table, then a loop that calls one of four routines by number.
local code = {1,200000, 3,0, 1,0, 3,1,
  2,1, 2,0, 1,7, 7,0, 2,0, 1,3, 7,0, 6,0, 4,0, 3,1,
  2,0, 1,1, 5,0, 3,0, 2,0, 8,9, 9,0}
local st, v = {}, {[0] = 0, 0, 0, 0}
local pc, sp, steps, running = 1, 0, 0, true
while running do
  local op = code[pc]
  local arg = code[pc + 1]
  pc = pc + 2
  steps = steps + 1
  if op == 1 then
    sp = sp + 1; st[sp] = arg
  elseif op == 2 then
    sp = sp + 1; st[sp] = v[arg]
  elseif op == 3 then
    v[arg] = st[sp]; sp = sp - 1
  elseif op == 4 then
    st[sp - 1] = st[sp - 1] + st[sp]; sp = sp - 1
  elseif op == 5 then
    st[sp - 1] = st[sp - 1] - st[sp]; sp = sp - 1
  elseif op == 6 then
    st[sp - 1] = st[sp - 1] * st[sp]; sp = sp - 1
  elseif op == 7 then
    st[sp - 1] = st[sp - 1] % st[sp]; sp = sp - 1
  elseif op == 8 then
    if st[sp] ~= 0 then pc = arg end
    sp = sp - 1
  else
    running = false
  end
end
local a, b, c, d = 0, 0, 0, 0
local k
local function ga() a = a + 1 end
local function gb() b = b + 2 end
local function gc() c = (c + k * 3) % 99991 end
local function gd() d = d + 1 end
local routines = {ga, gb, gc, gd}
for i = 1, 400000 do
  k = i
  routines[k % 4 + 1]()
end
print("dispatch " .. steps .. " " .. v[1] .. " " .. a .. " " .. b .. " " .. c .. " " .. d)
