// The page: reads what is typed, turns it into the command line's arguments,
// runs the program in a worker (window.ldesolve on this thread serves
// scripts and the dialogue) and shows what the program wrote, with a plot of
// the solutions of one equation in two unknowns drawn from its JSON answer.
(function () {
  'use strict';
  const $ = (id) => document.getElementById(id);

  // The worker: the module's own text, then a loop that runs jobs (lists of
  // runs) and tells how far the program has read its input.
  const moduleText = $('ldesolve-module').textContent;
  function workerMain() {
    self.onmessage = async (event) => {
      await self.ldesolve.ready;
      const { id, runs } = event.data;
      let told = 0;
      const onRead = (consumed, total) => {
        const now = Date.now();
        if (now - told > 100) {
          told = now;
          self.postMessage({ id, progress: total > 0 ? consumed / total : 0 });
        }
      };
      const results = runs.map((r) => self.ldesolve.run(r.args, r.stdin, { onRead }));
      self.postMessage({ id, results });
    };
  }
  const workerUrl = URL.createObjectURL(new Blob(
    [moduleText, '\n;(' + workerMain.toString() + ')();'], { type: 'text/javascript' }));

  let worker = null;
  let job = null;  // {id, resolve, reject, started}
  let jobs = 0;
  let clock = 0;

  function stopWorker() {
    if (worker) worker.terminate();
    worker = null;
  }

  function startWorker() {
    worker = new Worker(workerUrl);
    worker.onmessage = (event) => {
      const message = event.data;
      if (!job || message.id !== job.id) return;
      if (message.progress !== undefined) {
        $('progress').value = message.progress;
        return;
      }
      const done = job;
      job = null;
      showBusy(false);
      done.resolve(message.results);
    };
    worker.onerror = (event) => {
      if (!job) return;
      const failed = job;
      job = null;
      showBusy(false);
      failed.reject(new Error(event.message || 'the worker stopped'));
    };
  }

  // Runs `runs` ([{args, stdin}]) off the page's thread; a new job replaces
  // one still running, which is stopped.
  function runInWorker(runs, withProgress) {
    if (job) cancel('');
    if (!worker) startWorker();
    return new Promise((resolve, reject) => {
      job = { id: ++jobs, resolve, reject, started: Date.now() };
      const progress = $('progress');
      if (withProgress) progress.value = 0;
      else progress.removeAttribute('value');
      worker.postMessage({ id: job.id, runs });
      const shown = job.id;
      setTimeout(() => { if (job && job.id === shown) showBusy(true); }, 250);
    });
  }

  function cancel(why) {
    if (!job) return;
    const stopped = job;
    job = null;
    stopWorker();
    showBusy(false);
    stopped.reject(Object.assign(new Error(why), { stopped: true }));
  }

  function showBusy(on) {
    $('busy').hidden = !on;
    clearInterval(clock);
    if (!on) return;
    const tick = () => {
      if (job) $('elapsed').textContent = ((Date.now() - job.started) / 1000).toFixed(1) + ' s';
    };
    tick();
    clock = setInterval(tick, 200);
  }

  // What is typed, as the command line's operands: written relations
  // (equations, congruences, inequalities) one per line, otherwise numbers
  // (and options) separated by blanks.
  function operands(text) {
    const trimmed = text.trim();
    if (/[=≡<>≤≥]/.test(trimmed)) return trimmed.split('\n').map((s) => s.trim()).filter((s) => s !== '');
    return trimmed.split(/[\s,]+/).filter((s) => s !== '');
  }

  function range(lo, hi) {
    const l = $(lo).value.trim();
    const h = $(hi).value.trim();
    return l === '' && h === '' ? null : `${l}:${h}`;
  }

  // The options chosen above, as arguments. The ranges and the bounds go
  // with the plot's run too.
  function boundOptions() {
    const options = [];
    if ($('bounds').value) options.push($('bounds').value);
    const x = range('xlo', 'xhi');
    const y = range('ylo', 'yhi');
    if (x) options.push('--x=' + x);
    if (y) options.push('--y=' + y);
    return options;
  }

  function answerOptions() {
    const options = [];
    if ($('what').value) options.push($('what').value);
    if ($('explain').checked) options.push('--explain');
    if ($('json').checked) options.push('--json');
    return options.concat(boundOptions());
  }

  function shellWord(word) {
    return /^[\w@%+=:,./-]+$/.test(word) ? word : "'" + word.replace(/'/g, "'\\''") + "'";
  }

  function showCommand(element, args, stdinNote) {
    element.textContent = ['ldesolve'].concat(args.map(shellWord)).join(' ') + (stdinNote || '');
  }

  function showResult(element, result) {
    element.textContent = result.stdout + result.stderr;
    element.classList.toggle('failed', result.status !== 0);
    element.dataset.status = String(result.status);
  }

  async function solve() {
    const ops = operands($('equation').value);
    if (ops.length === 0) return;
    const args = answerOptions().concat(ops);
    showCommand($('command'), args);
    const runs = [{ args }];
    const plotted = $('what').value !== '--frobenius';
    if (plotted) runs.push({ args: ['--json'].concat(boundOptions(), ops) });
    const answer = $('answer');
    delete answer.dataset.status;
    try {
      const [result, plot] = await runInWorker(runs, false);
      showResult(answer, result);
      drawPlot(plot);
    } catch (e) {
      if (e.stopped) answer.textContent = e.message;
      else answer.textContent = 'ldesolve: ' + e.message;
      drawPlot(null);
    }
  }

  // The plot: the line a*x + b*y = c of one equation in two unknowns, its
  // integer points particular + k*step around the particular solution, and
  // in green those inside the bounds (from the first to the last that the
  // answer gives).
  const svgNS = 'http://www.w3.org/2000/svg';
  function svg(tag, attributes, parent) {
    const node = document.createElementNS(svgNS, tag);
    for (const [k, v] of Object.entries(attributes)) node.setAttribute(k, v);
    parent.appendChild(node);
    return node;
  }

  function twoUnknowns(result) {
    if (!result || result.stdout.indexOf('\n') !== result.stdout.length - 1) return null;
    let answer;
    try {
      answer = JSON.parse(result.stdout);
    } catch (e) {
      return null;
    }
    const names = answer.variables || ['x', 'y'];
    if (!answer.coefficients || answer.coefficients.length !== 2 || answer.c === undefined) return null;
    const numbers = [].concat(answer.coefficients, [answer.c], answer.particular || [],
      ...(answer.basis || []), answer.first || [], answer.last || []).map(Number);
    if (numbers.some((n) => !Number.isSafeInteger(n) || Math.abs(n) > 1e12)) return null;
    return {
      names, a: Number(answer.coefficients[0]), b: Number(answer.coefficients[1]), c: Number(answer.c),
      solvable: answer.solvable, particular: (answer.particular || []).map(Number),
      step: answer.basis && answer.basis.length === 1 ? answer.basis[0].map(Number) : null,
      first: answer.first && answer.first.map(Number), last: answer.last && answer.last.map(Number),
      count: answer.count,
    };
  }

  function drawPlot(result) {
    const figure = $('plot-figure');
    const plot = $('plot');
    const e = twoUnknowns(result);
    plot.textContent = '';
    if (!e || (e.a === 0 && e.b === 0)) {
      figure.hidden = true;
      return;
    }
    figure.hidden = false;
    // The points shown: around the first in the bounds, if any, else the
    // particular solution.
    let points = [];
    let inBounds = () => false;
    if (e.solvable && e.step) {
      const centre = e.first || e.particular;
      const axis = e.step[0] !== 0 ? 0 : 1;
      const kOf = (p) => (p[axis] - e.particular[axis]) / e.step[axis];
      const k0 = kOf(centre);
      const k1 = e.last ? kOf(e.last) : k0;
      const [kLo, kHi] = [Math.min(k0, k1), Math.max(k0, k1)];
      const from = e.first ? kLo - 2 : k0 - 5;
      const to = e.first ? Math.min(kHi + 2, kLo + 14) : k0 + 5;
      for (let k = from; k <= to; ++k) {
        points.push([e.particular[0] + k * e.step[0], e.particular[1] + k * e.step[1], k]);
      }
      if (e.first) inBounds = (p) => p[2] >= kLo && p[2] <= kHi;
    } else if (e.solvable) {
      points = [[e.particular[0], e.particular[1], 0]];
    }
    const xs = points.map((p) => p[0]).concat([0]);
    const ys = points.map((p) => p[1]).concat([0]);
    if (points.length === 0) {
      // No integer point: the line near the origin.
      xs.push(e.b !== 0 ? 10 : e.c / e.a, -10);
      ys.push(e.b !== 0 ? (e.c - 10 * e.a) / e.b : 10, -10);
    }
    let [x0, x1, y0, y1] = [Math.min(...xs), Math.max(...xs), Math.min(...ys), Math.max(...ys)];
    const span = Math.max(x1 - x0, y1 - y0, 4) * 1.15;
    const cx = (x0 + x1) / 2;
    const cy = (y0 + y1) / 2;
    [x0, x1, y0, y1] = [cx - span / 2, cx + span / 2, cy - span / 2, cy + span / 2];
    const size = 400;
    const sx = (x) => ((x - x0) / span) * size;
    const sy = (y) => size - ((y - y0) / span) * size;
    if (span <= 60) {
      for (let g = Math.ceil(x0); g <= x1; ++g) svg('line', { x1: sx(g), y1: 0, x2: sx(g), y2: size, class: 'grid' }, plot);
      for (let g = Math.ceil(y0); g <= y1; ++g) svg('line', { x1: 0, y1: sy(g), x2: size, y2: sy(g), class: 'grid' }, plot);
    }
    svg('line', { x1: sx(0), y1: 0, x2: sx(0), y2: size, class: 'axis' }, plot);
    svg('line', { x1: 0, y1: sy(0), x2: size, y2: sy(0), class: 'axis' }, plot);
    svg('text', { x: size - 12, y: sy(0) - 4 }, plot).textContent = e.names[0];
    svg('text', { x: sx(0) + 4, y: 12 }, plot).textContent = e.names[1];
    // The real line, across the view.
    if (e.b !== 0) {
      svg('line', { x1: sx(x0), y1: sy((e.c - e.a * x0) / e.b), x2: sx(x1), y2: sy((e.c - e.a * x1) / e.b), class: 'line' }, plot);
    } else {
      svg('line', { x1: sx(e.c / e.a), y1: 0, x2: sx(e.c / e.a), y2: size, class: 'line' }, plot);
    }
    for (const p of points) {
      const dot = svg('circle', { cx: sx(p[0]), cy: sy(p[1]), r: 5, class: inBounds(p) ? 'point in' : 'point' }, plot);
      svg('title', {}, dot).textContent = `${e.names[0]} = ${p[0]}, ${e.names[1]} = ${p[1]}`;
    }
    const equation = `${e.a}${e.names[0]} ${e.b < 0 ? '−' : '+'} ${Math.abs(e.b)}${e.names[1]} = ${e.c}`;
    $('plot-caption').textContent = !e.solvable
      ? `${equation}: the line passes through no point with whole coordinates.`
      : `${equation}: the points with whole coordinates on the line, one step of (${e.step ? e.step.join(', ') : '0, 0'}) apart` +
        (e.first ? `; in green the ${e.count} within the bounds${points.filter(inBounds).length < Number(e.count) ? ' (the first of them)' : ''}.` : '.');
  }

  // The dialogue: the program run without arguments on the answers given so
  // far; the screen shows its output up to the next question, with each
  // answer echoed after its question as a terminal would.
  const answers = [];
  function questionEnds(text) {
    const ends = [];
    for (let m, re = /\] \? /g; (m = re.exec(text)) !== null;) ends.push(m.index + m[0].length);
    return ends;
  }

  function showDialogue() {
    const result = window.ldesolve.run([], answers.map((a) => a + '\n').join(''));
    const ends = questionEnds(result.stdout);
    let shown = '';
    let at = 0;
    for (let i = 0; i < ends.length && i <= answers.length; ++i) {
      shown += result.stdout.slice(at, ends[i]);
      at = ends[i];
      if (i < answers.length) shown += answers[i] + '\n';
    }
    const finished = answers.length >= ends.length;
    if (finished) shown += result.stdout.slice(at) + result.stderr;
    $('dialogue-text').textContent = shown;
    const input = $('dialogue-input');
    input.hidden = finished;
    input.value = '';
    $('dialogue').dataset.finished = String(finished);
    $('dialogue').scrollTop = $('dialogue').scrollHeight;
  }

  // A file chosen for the batch is read whole when it runs, never put in
  // the box, which would be slow to show a large one.
  let batchFile = null;
  function chooseBatchFile(file) {
    batchFile = file || null;
    $('batch-file-note').textContent = batchFile
      ? `${batchFile.name} (${batchFile.size} bytes) is solved rather than the lines above.` : '';
  }

  async function runBatch() {
    const stdin = batchFile ? new Uint8Array(await batchFile.arrayBuffer()) : $('batch').value;
    const args = ['--batch'].concat(answerOptions());
    showCommand($('batch-command'), args, ' < ' + (batchFile ? shellWord(batchFile.name) : 'lines'));
    const output = $('batch-answer');
    output.textContent = '';
    delete output.dataset.status;
    try {
      const [result] = await runInWorker([{ args, stdin }], true);
      const all = result.stdout + result.stderr;
      const shownBytes = 200000;
      output.textContent = all.length > shownBytes ? all.slice(0, shownBytes) + '\n…' : all;
      output.dataset.status = String(result.status);
      const link = $('batch-download');
      if (link.href) URL.revokeObjectURL(link.href);
      link.href = URL.createObjectURL(new Blob([result.stdout], { type: 'text/plain' }));
      link.hidden = false;
    } catch (e) {
      output.textContent = e.stopped ? e.message : 'ldesolve: ' + e.message;
    }
  }

  function wire() {
    const equation = $('equation');
    equation.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' && !event.shiftKey && !event.isComposing) {
        event.preventDefault();
        solve();
      }
    });
    $('solve').addEventListener('click', solve);
    $('stop').addEventListener('click', () => cancel('Stopped.'));
    for (const id of ['explain', 'json', 'bounds', 'what']) $(id).addEventListener('change', () => {
      if (equation.value.trim() !== '') solve();
    });
    for (const button of $('examples').querySelectorAll('button')) {
      button.addEventListener('click', () => {
        equation.value = button.dataset.input;
        $('what').value = button.dataset.what || '';
        $('bounds').value = button.dataset.bounds || '';
        solve();
      });
    }
    const dialogueInput = $('dialogue-input');
    dialogueInput.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter' || event.isComposing) return;
      event.preventDefault();
      answers.push(dialogueInput.value);
      showDialogue();
    });
    $('dialogue').addEventListener('click', () => dialogueInput.focus());
    $('dialogue-again').addEventListener('click', () => {
      answers.length = 0;
      showDialogue();
      dialogueInput.focus();
    });
    $('batch-run').addEventListener('click', runBatch);
    $('batch-file').addEventListener('change', (event) => chooseBatchFile(event.target.files[0]));
    $('batch').addEventListener('input', () => {
      $('batch-file').value = '';
      chooseBatchFile(null);
    });
  }

  wire();
  window.ldesolve.ready.then(() => {
    showDialogue();
    document.body.dataset.ready = 'true';
  });
})();
