#pragma once
#include <QString>
#include <QtGlobal>

#include <vector>

#include "restaurante/MesaLibre.h"

class clsDB;

// What the ambient of an account decides: the touch panel it shows, the
// kitchen area of items found by search, and whether the waiter picks a
// table. Database errors reach the caller through the database layer.
class AmbientesRestaurante {
 public:
  static constexpr qint32 kTipoConMesas = 2;

  // The ambient whose button panel `ambiente` uses: the one it copies, one
  // level only, else itself (also when it does not exist).
  static QString AmbienteBotonera(clsDB& db, const QString& ambiente);
  // The kitchen area of items found by search in `ambiente`: its own search
  // area, "DEF" when it has none, empty when its kind (tipo, set when the
  // ambient exists; Null reads as 0) does not route to the kitchen or the
  // ambient does not exist.
  static QString ComanderaBusquedaAmbiente(clsDB& db, const QString& ambiente, qint32& tipo);
  // Asks for a table when the ambient (or, with none given, some ambient)
  // has tables. True when the caller may go on: at once, with an empty
  // table, when there is no such ambient; otherwise only when an ambient
  // and a table were chosen. `mesa` is cleared first. Table `excluida` of
  // the ambient (an account's own, when it moves) is not offered.
  static bool AmbienteConMesas(clsDB& db, const QString& usuario, QString& ambiente, QString& mesa,
                               const QString& excluida = {});
  // The table the waiter picks among the free ones (of `ambiente`, or of
  // every ambient when empty, which then becomes the chosen row's); empty
  // when none was picked or none could be listed. `excluida`, a table of
  // the ambient given, is left out.
  static QString SeleccionarMesa(clsDB& db, const QString& usuario, QString& ambiente, const QString& excluida = {});
  // The active tables (of `ambiente` when given) that no open account of
  // another user holds, by ambient and table. False when they cannot be
  // read.
  static bool MesasLibres(clsDB& db, const QString& usuario, const QString& ambiente, std::vector<MesaLibre>& mesas);
};
