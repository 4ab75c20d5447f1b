#pragma once
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <optional>

#include "lineas/ListaCodigosLinea.h"
#include "touch/FilaPaginaBotonera.h"
#include "touch/SolicitudBoton.h"

class clsDB;

// The reads of the touch panel: the pages of one folder of the panel
// ambient, the folder path, the folder above, and the row a press sells.
// Every statement is fixed text with its values bound, prepared once per
// connection, so a page costs one round trip of its places plus one row.
//
// Normal operation hides the rows this installation received as hidden;
// the preview of an exchange point shows the rows without tags in the panel
// ambient and those sharing a tag with the point instead.
class ConsultasBotonera {
 public:
  explicit ConsultasBotonera(clsDB& db);

  void Preparar(const QString& ambientePanel, bool vistaPrevia, const QString& punto);
  const QString& Ambiente() const { return ambiente_; }

  // At most `filas` rows of the folder (0 or less: all), from the key on
  // (backwards: before the key, nearest first). False when the query failed.
  bool AbrirPagina(qint32 carpeta, int filas, const QString& clave, bool atras, QVector<FilaPaginaBotonera>& salida);
  // The same page forwards from a key, with the previous-page test in the
  // same round trip: `anteriores` tells whether a row sorts before the key.
  bool AbrirPaginaDesde(qint32 carpeta, int filas, const QString& clave, QVector<FilaPaginaBotonera>& salida,
                        bool& anteriores);
  // A row of the folder sorts before the key.
  bool HayAnteriores(qint32 carpeta, const QString& clave);
  // The folder's names outermost first, joined by " \ "; "Menú Principal"
  // for the top level. A chain of parents that comes back to a folder
  // already named (a damaged panel) stops there.
  QString RutaCarpeta(qint32 carpeta);
  // The folder that holds the folder, in the panel ambient; none when the
  // folder is gone.
  std::optional<qint32> PadreDe(qint32 carpeta);
  // The row of the panel ambient; none when it is gone (or the read failed,
  // told apart by `fallo`).
  std::optional<SolicitudBoton> CargarBoton(qint32 idCategoria, bool* fallo = nullptr);
  ListaCodigosLinea CargarComanderas(qint32 idCategoria, const QString& ambiente);

 private:
  QString condicion() const;

  clsDB& db_;
  QString ambiente_ = QStringLiteral("DEF");
  bool vistaPrevia_ = false;
  QString punto_;
};
