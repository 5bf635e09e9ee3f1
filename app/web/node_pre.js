// The checker on node: node 20 has no navigator, which the SDL build asks for the device's
// languages; the checker's runs speak English.
if (typeof navigator === 'undefined') globalThis.navigator = { language: 'en-US', languages: ['en-US'] };
