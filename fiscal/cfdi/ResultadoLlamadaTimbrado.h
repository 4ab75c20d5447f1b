#pragma once

// How a stamping or cancelling call ended: Aceptado, or the provider
// answered with a refusal, or none of the providers could be reached
// (connection refused, no such host, certificate not trusted), or the
// exchange broke after the request went out (whether the provider acted on
// it is unknown, so no other provider is asked), or the company has no
// provider to ask.
enum class ResultadoLlamadaTimbrado { Aceptado, Rechazado, Inalcanzable, SinRespuesta, SinProveedor };
