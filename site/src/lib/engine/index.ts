// Typed wrappers: every exported engine function under its documented name.
export { cargarMotor, motorListo, llamar, llamarPdf } from './motor';
export * from './core';
export * from './pdf';
export * from './labour';
export * from './documents';
export * from './utilities';
export * from './comunicacion';
export * from './cv';
