#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"
#include "renglones/typeLineaServicio.h"

class QObject;
class clsDB;

// The windows a service line collection opens: the line editor and the
// prompt for a line's note. The windows' library installs them; until it
// does, Disponible() is false and the collection refuses to add or edit a
// line through a window, saying so.
class IEditorLineaServicio {
 public:
  // What the editor is preset with.
  struct Preparacion {
    // A line being added (else one being edited).
    bool ParaAgregar = true;
    // The line to start from (a preloaded line, the line edited).
    bool PrecargarRenglon = false;
    typeLineaServicio Renglon;
    qint32 TipoRenglonServicio = 0;
    QString idItemAgregar;
    QString ClientePacientePrecargar;
    QString PacientePacientePrecargar;
    QString ServidorPredeterminadoPrecargar;
    bool QuitarPBPaciente = false;
    bool QuitarPBItem = false;
    bool PermitirFinanciamiento = true;
    bool PredeterminarPrecio = false;
    Monto PrecioPredeterminado;
    // The tax the line takes whatever its item's class says.
    bool FijarImpuesto = false;
    bool ExentoFijado = false;
    qint32 ClaseIFijada = 0;
    // The window the editor is shown over; may be none.
    QObject* Padre = nullptr;
    // The collection's connection, which the editor reads items, prices
    // and staff from; it writes nothing.
    clsDB* Db = nullptr;
  };

  virtual ~IEditorLineaServicio() = default;
  virtual bool Disponible() const { return false; }
  // Shows the editor modally; true when the user accepted it, the line
  // accepted going to `aceptado`.
  virtual bool Editar(const Preparacion& p, typeLineaServicio& aceptado);
  // Asks for a line's note (at most maximo characters, several lines);
  // false when the user gave none.
  virtual bool PedirAnotacion(QObject* padre, qint32 maximo, QString& texto);

  static QString TextoNoDisponible();
};
