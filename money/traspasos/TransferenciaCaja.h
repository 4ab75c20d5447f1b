#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "caja/CacheCaja.h"
#include "caja/SesionCaja.h"
#include "numeros/Monto.h"

class clsDB;
class IDialogosCaja;

// Cash moved from one register to another open one: an exit from the
// source and an entry into the destination, with the event naming who
// authorised it. The right is checked and every question put first; then
// one transaction takes the locks of both registers, always the lower code
// first (two stations moving money between the same registers in opposite
// directions wait for each other instead of locking each other out), and
// goes on only while both are open: a register closed meanwhile, even after
// the questions, makes it write nothing. The exit is stored as coming in
// and the entry as going out (their amounts carry the real direction);
// the shift totals have always read them so.
class TransferenciaCaja {
 public:
  static constexpr qint32 kPermiso = 1615;
  static constexpr qint32 kTipoEvento = 52;

  enum class Resultado { Realizada, Cancelada, SinPermiso, SinOtraCaja, CajaCerrada, Fallida };
  enum class Paso { Bloqueo, Salida, Entrada, Evento, Confirmacion };

  struct Opcion {
    QString idCaja;
    QString Descripcion;
  };
  // The list prompt over the destinations: the chosen code, empty for none.
  using Elegir = std::function<QString(const std::vector<Opcion>& opciones, const QString& titulo,
                                       const QString& texto)>;

  TransferenciaCaja(clsDB& db, SesionCaja sesion, IDialogosCaja& dialogos, CacheCaja& cache = CacheCaja::Proceso());

  // The dialogue for the source register: the amount, the destination
  // (chosen without asking when only one other register exists), then the
  // recording; `titulo` is the caption of its messages. Without `elegir`
  // the application's list prompt is shown.
  Resultado Transferir(const QString& idOrigen, const QString& titulo, const Elegir& elegir);
  // The recording alone; the reason of a failure is told after the
  // rollback.
  Resultado Registrar(const QString& idOrigen, const QString& idDestino, const Monto& monto, const QString& titulo);

  // The registers other than the source, by code; nothing when they cannot
  // be read.
  std::optional<std::vector<Opcion>> OtrasCajas(const QString& idOrigen);
  static QString DescripcionEvento(const QString& idOrigen, const QString& idDestino, const Monto& monto);

  static QString OperacionSalida() { return QStringLiteral("TRCSAL"); }
  static QString OperacionEntrada() { return QStringLiteral("TRCENT"); }

  std::function<bool(Paso)> AlPaso;

 private:
  bool paso(Paso p) { return !AlPaso || AlPaso(p); }

  clsDB& db_;
  SesionCaja sesion_;
  IDialogosCaja& dialogos_;
  CacheCaja& cache_;
};
