#pragma once

// The document tables whose rows record an accounting choice made on the
// document (an account of the chart, an economic-event classification),
// each row named by its typed key. A caller names its table by this list,
// never by text: only these tables are ever written.
enum class TablaAnfitrion { Compras };
