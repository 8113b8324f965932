// Cash book, quick calculators, price and margin, ID and tax-number validator.
export {};
