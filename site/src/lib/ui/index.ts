// The UI kit: small wrappers with the product's look.
export { default as Badge } from './Badge.svelte';
export { default as Button, clasesBoton } from './Button.svelte';
export { default as Card } from './Card.svelte';
export { default as Checkbox } from './Checkbox.svelte';
export { default as Dialog } from './Dialog.svelte';
export { default as Field } from './Field.svelte';
export { default as Input } from './Input.svelte';
export { default as RadioGroup } from './RadioGroup.svelte';
export { default as Select } from './Select.svelte';
export { default as Switch } from './Switch.svelte';
export { default as TabPanel } from './TabPanel.svelte';
export { default as Tabs } from './Tabs.svelte';
export { default as Textarea } from './Textarea.svelte';
export type { OpcionSelect } from './Select.svelte';
export type { OpcionRadio } from './RadioGroup.svelte';
export type { Pestana } from './Tabs.svelte';
export { leerCampoNumero } from './numero';
export type { VarianteBoton, TamanoBoton } from './Button.svelte';
