#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class clsDB;
class EntornoVenta;
class IImpresoraFiscalVenta;
class IRegistroDocumentoFiscal;

// The sales a station realised and left without their fiscal document. A
// sale realised on a workstation with a fiscal printer is committed first
// and printed after the commit, so a station that stops in between (a
// killed program, a power cut) would leave it stored, paid and without any
// document. The posting therefore leaves the sale owed its document in its
// own transaction (a DocumentosFiscalesPendientes row with NumeroFiscal
// kDebido); the issue takes that row when it starts printing, and its
// registration removes it. What a station left behind (owed, taken for a
// print whose outcome was lost, or printed and not registered) is found
// when its till opens again, told to the user and completed through the
// sale's fiscal issue: the printer's memory decides whether a taken one is
// printed, and a printed one is only registered, never printed again.
class EmisionesPendientesVenta {
 public:
  // The NumeroFiscal of an owed document: the sale is stored, no print of
  // it has begun.
  static constexpr qint32 kDebido = -2;

  // Inside the posting's transaction: the realised sale owes its document
  // of kind tipo (0 invoice, 6 credit note). A sale stored before
  // (ventaNueva false) may have its print taken already: that row stands.
  // False when it cannot be kept.
  static bool Anotar(clsDB& db, qint32 idVenta, qint32 tipo, bool ventaNueva = true);
  // The sale no longer owes a document: it was issued, or the user was
  // told in this run that it was not. A row taken or printed stays.
  static void Soltar(clsDB& db, qint32 idVenta);

  // The printer, the registration and the environment are the installed
  // ones when not given.
  explicit EmisionesPendientesVenta(clsDB& db, std::shared_ptr<IImpresoraFiscalVenta> impresora = nullptr,
                                    std::shared_ptr<IRegistroDocumentoFiscal> registro = nullptr,
                                    std::shared_ptr<EntornoVenta> entorno = nullptr);

  // The realised sales of the station with a fiscal document owed or not
  // yet registered, oldest first; nothing when they cannot be read.
  std::optional<std::vector<qint32>> Buscar(const QString& estacion);
  // Tells the user which sales of the station were left without their
  // fiscal document and issues each once. The number of sales whose
  // document is registered now.
  qint32 Completar(const QString& estacion);

  // Whether this workstation prints on a fiscal printer; unset: the
  // installed issuing routes say.
  std::function<bool()> ImpresoraFiscalHabilitada;
  // Waits between registration attempts (tests do not wait).
  std::function<void(int milisegundos)> Esperar;

 private:
  bool Registrado(qint32 idVenta);

  clsDB& db_;
  std::shared_ptr<IImpresoraFiscalVenta> impresora_;
  std::shared_ptr<IRegistroDocumentoFiscal> registro_;
  std::shared_ptr<EntornoVenta> entorno_;
};
