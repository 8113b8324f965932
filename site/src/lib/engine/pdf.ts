// PDF generators and kit constants.
export {};
