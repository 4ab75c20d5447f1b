#pragma once
#include <QString>
#include <QtGlobal>
#include <vector>

class clsDB;

// The warranty document of a sale: the workstation's template filled with
// the customer's name, the invoice number and each serialised piece sold
// (its description, its department's serial label and its serial), written
// as a new document and opened with the desktop's word processor for the
// user to print or save.
class DocumentoGarantia {
 public:
  // The template's fields.
  struct Datos {
    QString NumeroFactura;
    QString Cliente;
    QString Seriales;
  };
  struct EquipoVendido {
    QString Descripcion;
    QString Rotulo;
    QString Serial;
  };

  // plantilla: the template path (empty: this workstation's setting);
  // carpeta: where the document goes (empty: the documents folder).
  explicit DocumentoGarantia(clsDB& db, QString plantilla = {}, QString carpeta = {});

  // Makes and opens the document of sale idVenta. Nothing is made for a
  // sale that is not there; the user is told when the template cannot be
  // read, the document cannot be written or no program opens it. The path
  // of the document made goes to *ruta.
  bool EmitirDocumentoGarantia(qint32 idVenta, QString* ruta = nullptr);

  // The sale's fields. False when it is not there or cannot be read.
  bool LeerDatos(qint32 idVenta, Datos& datos);
  // The serials field: a heading (singular for one piece) and one line a
  // piece; empty with no pieces.
  static QString TextoSeriales(const std::vector<EquipoVendido>& equipos);

 private:
  clsDB& db_;
  QString plantilla_;
  QString carpeta_;
};
