export { entregarPdf, exportarPdf, type ModoPdf } from './entregar';
