import adapterStatic from '@sveltejs/adapter-static';
import { vitePreprocess } from '@sveltejs/vite-plugin-svelte';
import { escribirTrabajador } from './src/lib/shell/offline/precache.js';

// adapter-static writes one fallback page; the host and the test server also
// need /404.html, an app shell without pre-rendered content. The offline worker
// is written last, listing every other file of the finished build.
function adapter() {
	const base = adapterStatic({ pages: 'build', assets: 'build', fallback: '200.html', strict: true });
	return {
		name: 'rendopak-static',
		async adapt(builder) {
			await base.adapt(builder);
			await builder.generateFallback('build/404.html');
			escribirTrabajador('build');
		}
	};
}

/** @type {import('@sveltejs/kit').Config} */
export default {
	preprocess: vitePreprocess(),
	kit: {
		adapter: adapter(),
		prerender: { handleHttpError: 'fail', handleMissingId: 'ignore' }
	}
};
