#pragma once
#include <QDate>
#include <QString>

#include <functional>

class clsDB;

// How the patient follow-up report asks its parameters: the dialogs'
// library installs the window; until then (and in runs without a screen)
// the question is declined and logged, and the report shows nothing.
class PeticionSeguimientoServicios {
 public:
  struct Respuesta {
    QString departamentoInicial;
    QString departamentoSeguimiento;
    QString descriptor;
    QDate fechaCorte;  // a day, without a time
    bool soloHistoriaActiva = true;
  };
  using Funcion = std::function<bool(clsDB& db, const QDate& hoy, Respuesta& respuesta)>;

  static void Instalar(Funcion funcion);
  // True with the answers when the user accepted; respuesta changes only
  // then.
  static bool PedirSeguimientoServicios(clsDB& db, const QDate& hoy, Respuesta& respuesta);
};
