// Writes generated registers of about the given sizes: npx tsx ../bench/host/writeRegisters.ts <folder> <MB>...
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { generateRegister } from '../generator';

const [folder, ...sizes] = process.argv.slice(2);
for (const size of sizes) {
  const megabytes = Number(size);
  // Three years of records with daily work-time entries for the open year, two companies;
  // the generator adds employees until the text is about the wanted size.
  const register = generateRegister({ employees: 20, years: 3, companies: 2, seed: 7, targetBytes: megabytes * 1048576, workTimeYears: 1 });
  writeFileSync(join(folder, `register-${size}mb.json`), JSON.stringify(register));
}
