// wasi-run.mjs: run a WASI program (wasm32-wasi) under Node's node:wasi.
// SPDX-FileCopyrightText: 2027 the vwarnc authors
// SPDX-License-Identifier: MIT
//
//   node --no-warnings --experimental-wasi-unstable-preview1 wasi-run.mjs \
//       [--dir DIR]... [--argv0 NAME | --no-args] PROGRAM [ARG...]
//
// The program gets the standard streams, the environment, each DIR as a
// preopened folder, and its arguments: PROGRAM's path first, as a shell
// gives it, or NAME; none at all with --no-args.  Exits with the
// program's status.  --no-warnings keeps Node's experimental-feature
// warning off the standard error stream that tests compare; Node 18
// needs the other flag, which Node 20 takes too.
import { readFile } from 'node:fs/promises';
import { argv, env, exit } from 'node:process';
import { WASI } from 'node:wasi';

let args = argv.slice(2);
const preopens = {};
let argv0 = null;
let noArgs = false;
for (;;) {
	if (args[0] === '--dir' && args.length > 1) {
		preopens[args[1]] = args[1];
		args = args.slice(2);
	} else if (args[0] === '--argv0' && args.length > 1) {
		argv0 = args[1];
		args = args.slice(2);
	} else if (args[0] === '--no-args') {
		noArgs = true;
		args = args.slice(1);
	} else {
		break;
	}
}
if (args.length === 0) {
	console.error('usage: node --no-warnings wasi-run.mjs [--dir DIR]... [--argv0 NAME | --no-args] PROGRAM [ARG...]');
	exit(2);
}
const program = args[0];
const programArgs = noArgs ? [] : [argv0 ?? program, ...args.slice(1)];
const wasi = new WASI({ version: 'preview1', args: programArgs, env, preopens, returnOnExit: true });
const module = await WebAssembly.compile(await readFile(program));
const instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: wasi.wasiImport });
exit(wasi.start(instance));
