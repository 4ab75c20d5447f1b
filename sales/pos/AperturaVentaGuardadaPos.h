#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

#include "encabezado/EncabezadoVenta.h"

class QObject;
class clsDB;

// Which stored sale the keyboard point of sale opens, and how it shows it.
// A sale asked for by id is taken at once; otherwise the review list of
// the kind asked for is shown (a document number asked first for the kinds
// that search by one) and the chosen row's sale is the answer. Nothing here
// opens the sale: the window's document does.
class AperturaVentaGuardadaPos {
 public:
  // The number prompt: true and the number when the user accepted.
  using PedirNumero = std::function<bool(const QString& prompt, qint32& numero)>;
  // The review list over a statement: the chosen row's key, empty when
  // nothing was chosen.
  using Buscar = std::function<QString(const QString& sql)>;

  // db: where the list is read; compania: the current company's code.
  // Without prompt or list given, the program's own (the sale's number
  // prompt; the search window owned by `dueno`, at most 2500 rows, a
  // warning when nothing is found).
  AperturaVentaGuardadaPos(clsDB& db, QString compania, bool servidorVWeb, PedirNumero pedirNumero = {},
                           Buscar buscar = {}, QObject* dueno = nullptr);

  // The sale to open for kind `tipo` and id `idVenta` (the arguments of
  // the window's review), 0 when none: a cancelled prompt, a list closed
  // without a choice, a kind without a list. desdeLista tells whether it
  // came from the list (the subscriber sheet is then forgotten).
  qint32 Elegir(qint32 tipo, qint32 idVenta, bool& desdeLista);

  // How the window shows an opened sale.
  struct Vista {
    QString idCliente;
    QString NombreCliente;
    QString Vendedor;
    bool Anulado = false;
    // A completed sale is shown read-only; any other reopens for entry.
    bool Agregar = false;
    // The focus goes to the article button of an annulled sale, else to
    // the issue button.
    bool FocoArticulo = false;
  };
  static Vista VistaDe(const EncabezadoVenta& e);

 private:
  clsDB& db_;
  QString compania_;
  bool servidorVWeb_;
  PedirNumero pedirNumero_;
  Buscar buscar_;
};
