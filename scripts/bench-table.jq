# The land bench's two runs for each land, `land` and `crowd` (four times the guests and items), as one table against
# the targets, a column for each land. The input is an array of {land, crowd}.
. as $runs |
def ms: . * 100 | round / 100 | tostring + " ms";
def pad(width): . + " " * ([width - length, 0] | max);
# A figure's row: its name, what `value` makes of each land's runs, and its target.
def row(name; value; target): ([name | pad(44)] + [$runs[] | value | pad(22)] + [target]) | join(" ");
def ratio(of): "\(.crowd | of | ms) (x\((.crowd | of) / (.land | of) * 10 | round / 10))";
def counted: to_entries | map("\(.key) \(.value)") | join(", ");
# One view's drawn frame: its time, what it drew, and the shadow pass apart.
def frame(view; f):
  row("frame at 540 x 960, software, \(view)"; .land | f | .frameMsMedian | ms; "33 ms"),
  row("  (the main thread's CPU time in it)"; .land | f | .mainThreadMsMedian | ms; ""),
  row("  (the rasteriser's threads' CPU time)"; .land | f | .otherThreadsMsMedian | ms; ""),
  row("  triangles"; .land | f | .triangles | tostring; "at most 60000"),
  row("  draw calls"; .land | f | .drawCalls | tostring; "at most 150"),
  row("  (the shadow pass: triangles, draw calls)"; .land | f | "\(.shadowTriangles), \(.shadowDrawCalls)"; "");
[
  ($runs[] | .land as $l | .crowd as $c |
    "\($l.land): \($l.unlocked) buildings open, locked: \(if ($l.locked | length) == 0 then "none" else $l.locked | join(", ") end)",
    (if $l.errorsLogged + $c.errorsLogged > 0 then "  errors logged: \($l.errorsLogged), \($c.errorsLogged) with the crowd (--keep DIR keeps the logs)" else empty end),
    "  population: \($l.population | counted)",
    "  crowd:      \($c.population | counted)"),
  "",
  row("figure"; .land.land; "target"),
  row("simulation step, nothing drawn: median"; .land.stepMsMedian | ms; "0.25 ms"),
  row("simulation step, nothing drawn: 99th pct"; .land.stepMsP99 | ms; "1 ms"),
  row("4x guests and items: median"; ratio(.stepMsMedian); "at most x5"),
  row("4x guests and items: 99th pct"; ratio(.stepMsP99); "at most x5"),
  frame("start view"; .),
  frame("busy café"; .cafe),
  row("loading and wiring the land"; "\(.land.loadSeconds * 1000 | round / 1000) s"; "0.5 s"),
  row("  (the whole start-up, splash included)"; "\(.land.startUpSeconds * 1000 | round / 1000) s"; ""),
  row("one full save, without the disk's sync"; .land.saveMsMedian | ms; "2 ms"),
  row("memory, nothing drawn"; "\(.land.rssMb | round) MB"; "150 MB"),
  row("  (the crowd's)"; "\(.crowd.rssMb | round) MB"; "")
] | .[]
