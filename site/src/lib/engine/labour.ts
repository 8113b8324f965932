// Labour calculators.
export {};
