#pragma once
#include <QCompleter>
#include <QString>
#include <QStringList>

#include "backoffice/ConsultaPrefijoCodigos.h"

class QComboBox;
class clsDB;

// The completion of the purchase window's supplier box: as the user types,
// one page of the suppliers whose code starts with the text is read and
// offered with the name beside it ("P01 — DISTRIBUIDORA C.A."); choosing
// an entry puts only the code in the box. A longer text whose shorter
// prefix already came back whole (less than a page) is narrowed in memory
// without reading again. The page replaces the list in one go, so that the
// list's filter runs once per page and not once per supplier.
class CompletadorProveedores : public QCompleter {
  Q_OBJECT
 public:
  // Installs itself as the box's completer.
  CompletadorProveedores(clsDB& db, QComboBox* caja);
  ~CompletadorProveedores() override;

  // The suppliers offered for `prefijo` (read or narrowed).
  void Actualizar(const QString& prefijo);
  QStringList Ofrecidos() const;
  // The entries as the list shows them.
  QStringList Mostrados() const;
  int Cantidad() const;
  // How many pages were read so far.
  int Lecturas() const { return lecturas_; }

 private:
  class Modelo;
  void Mostrar(QStringList codigos, const QStringList& nombres);

  ConsultaPrefijoCodigos consulta_;
  Modelo* modelo_ = nullptr;
  QString prefijoLeido_;
  QStringList leidos_;
  QStringList nombresLeidos_;
  bool completo_ = false;
  int lecturas_ = 0;
};
