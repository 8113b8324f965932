export { entregarDocumento, entregarPdf, exportarPdf, type ModoPdf } from './entregar';
