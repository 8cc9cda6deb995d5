// Labelled form controls shared by the employee form, the absence dialogs and the settings.
export { Field } from './Field';
export { TextField } from './TextField';
export { NumberField } from './NumberField';
export { DecimalField } from './DecimalField';
export { DateInput } from './DateInput';
export { SelectField, type SelectOption } from './SelectField';
export { Question, type Answer } from './Question';
