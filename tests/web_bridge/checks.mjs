// SPDX-License-Identifier: MIT
// The source checks' runner: every named check runs (a failure does not hide the next one's), each
// says ok or FAILED with its reason, and the process fails when one did.
export async function runChecks(checks) {
  let failed = 0;
  for (const [name, body] of checks) {
    try {
      await body();
      console.log(`ok: ${name}`);
    } catch (error) {
      failed += 1;
      console.log(`FAILED: ${name}\n  ${error.message.split('\n').join('\n  ')}`);
    }
  }
  process.exit(failed ? 1 : 0);
}
