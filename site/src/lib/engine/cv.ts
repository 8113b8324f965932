// Résumé: record, PDF layouts and LaTeX source.
export {};
