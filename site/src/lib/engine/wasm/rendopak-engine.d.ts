export interface ModuloMotor {
	llamarJson(nombre: string, args: string): string;
	llamarPdf(nombre: string, args: string, imprimir: boolean): Uint8Array | string;
	nombres(): string;
}
declare const crearMotor: (opciones?: Record<string, unknown>) => Promise<ModuloMotor>;
export default crearMotor;
