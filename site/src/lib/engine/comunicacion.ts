// Obligations calendar, QR codes and chat message templates.
export {};
