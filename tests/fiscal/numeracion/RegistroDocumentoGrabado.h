#pragma once
// The posting engine's registration for the assignment tests: numbers the
// document from its own counter, writes the Documentos row on the
// transaction it is given, and fails at the step it is told to.
#include <QString>
#include <atomic>
#include <functional>

#include "ServicioPrestado.h"
#include "clsDB.h"
#include "numeracion/IRegistroDocumentoAsignado.h"

class RegistroDocumentoGrabado : public IRegistroDocumentoAsignado {
 public:
  enum class Falla { Ninguna, CancelaPregunta, FallaPreparar, FallaAntes, FallaDespues, NoEscribe };
  Falla falla = Falla::Ninguna;
  std::atomic<int> siguiente{55};
  std::atomic<int> preparados{0};
  // Runs once the row is written, inside the transaction.
  std::function<void()> alEscribir;

  RegistroDocumentoGrabado() { PrestarServicio<IRegistroDocumentoAsignado>(this); }
  ~RegistroDocumentoGrabado() override { RegistroServicios::Retirar<IRegistroDocumentoAsignado>(); }

  bool Preparar(Solicitud& s, QString& motivo) override {
    ++preparados;
    if (falla == Falla::CancelaPregunta) return false;
    if (falla == Falla::FallaPreparar) {
      motivo = QStringLiteral("sin serie");
      return false;
    }
    s.Preparacion = QStringLiteral("F-");
    return true;
  }
  bool Registrar(clsDB& db, const Solicitud& s, QString& motivo) override {
    if (falla == Falla::FallaAntes) {
      motivo = QStringLiteral("sin enlace");
      return false;
    }
    if (falla == Falla::NoEscribe) return true;
    if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero, Fecha) "
                                            "VALUES (?, ?, ?, ?, ?)"),
                             nullptr, {s.idVenta, s.Tipo, siguiente++, std::any_cast<QString>(s.Preparacion), s.Fecha},
                             {.avisarError = false}))
      return false;
    if (alEscribir) alEscribir();
    if (falla == Falla::FallaDespues) {
      motivo = QStringLiteral("fallo al terminar");
      return false;
    }
    return true;
  }
};
