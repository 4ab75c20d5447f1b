#pragma once
#include <QList>

#include "listas/ui/DialogoListaFiltrada.h"
#include "mercancia/BusquedaMercancia.h"

class clsDB;

// The search list of stored goods documents: the documents of one search
// kind, newest first, narrowed by what the user types (taken literally);
// Enter or a double click chooses the document shown.
class DialogoBusquedaMercancia : public DialogoListaFiltrada {
  Q_OBJECT
 public:
  DialogoBusquedaMercancia(clsDB& db, BusquedaMercancia::Criterio criterio, QWidget* padre = nullptr);

  // Shows the search modally over padre; the id chosen, 0 when cancelled
  // or nothing was found (error tells a search that could not run).
  static qint32 Elegir(clsDB& db, const BusquedaMercancia::Criterio& criterio, QWidget* padre, QString* error = nullptr);

 protected:
  bool LeerTodas(const QString& texto, QList<Fila>& filas, QString& error) override;

 private:
  clsDB& db_;
  BusquedaMercancia::Criterio criterio_;
};
