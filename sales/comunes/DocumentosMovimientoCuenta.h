#pragma once
#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

class clsDB;
class clsSQLSyntaxEngine;

// The sale's issued documents as its account movement shows them: one text
// listing every document (fiscal ones first) and links to the first three.
class DocumentosMovimientoCuenta {
 public:
  struct Documento {
    qint32 idFactura = 0;
    QString Numero;       // prefix and number, zero-padded to 5 digits
    QString Descripcion;  // the document type's abbreviation
  };
  struct Lista {
    QString Texto;                          // "FAC 00012, NC 00003"
    std::array<qint32, 3> Doc{{-1, -1, -1}};  // -1 where there is none
  };

  // The documents of sale idVenta, fiscal ones first, then by type code.
  static QString SQLDocumentosVenta(const clsSQLSyntaxEngine& s, qint32 idVenta);
  static Lista Resumir(const std::vector<Documento>& documentos);

  explicit DocumentosMovimientoCuenta(clsDB& db) : db_(db) {}
  // False when the query failed.
  bool DocumentosVenta(qint32 idVenta, Lista& lista);
  // Writes the list (cut to 255 characters) and the links onto the sale's
  // account movements; a sale without one updates no row. False when a
  // statement failed.
  bool ActualizarDocumentosMovimientoCuenta(qint32 idVenta);

 private:
  clsDB& db_;
};
