// Writes a generated register of about the given size: npx tsx ../bench/writeRegister.ts <targetMB> <outFile> [seed]
import { writeFileSync } from 'node:fs';
import { generateRegister } from './generator';

const [targetMb, outFile, seedText] = process.argv.slice(2);
const megabytes = Number(targetMb);
if (!outFile || !Number.isFinite(megabytes) || megabytes <= 0) {
  console.error('Upotreba: writeRegister.ts <ciljani MB> <izlazna datoteka> [sjeme]');
  process.exit(2);
}
const targetBytes = Math.round(megabytes * 1024 * 1024);
// Three years of records, daily entries for the open year; more employees for larger registers.
const register = generateRegister({
  employees: 20,
  years: 3,
  companies: 2,
  seed: seedText ? Number(seedText) : 1,
  targetBytes,
  workTimeYears: 1,
});
const text = JSON.stringify(register);
writeFileSync(outFile, text);
const employees = register.companies.reduce((n, c) => n + c.data.employees.length, 0);
console.log(`${outFile}: ${(Buffer.byteLength(text) / 1048576).toFixed(2)} MB, ${register.companies.length} poduzeća, ${employees} radnika`);
