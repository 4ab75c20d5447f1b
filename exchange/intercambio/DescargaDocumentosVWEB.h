#pragma once

class SincronizacionXML;

// The answers that bring documents down from the service: an order (type
// "6"), a sale (type "1001") and the approved transfers (type "1003"),
// registered on each answer processor of the exchange client.
class DescargaDocumentosVWEB {
 public:
  DescargaDocumentosVWEB() = delete;
  static void Registrar(SincronizacionXML& r);
};
