#include "comunes/DocumentosMovimientoCuenta.h"

#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "companias/FormatoNumeroDocumento.h"

namespace {
constexpr int kLargoDocumentos = 255;
}  // namespace

QString DocumentosMovimientoCuenta::SQLDocumentosVenta(const clsSQLSyntaxEngine& s, qint32 idVenta) {
  return QStringLiteral("SELECT D.idFactura, ") +
         FormatoNumeroDocumento::SQL(s, QStringLiteral("D.PrefijoNumero"), QStringLiteral("D.Numero")) +
         QStringLiteral(" AS cpoNUMERO, DF.Abreviatura AS cpoDESCRIPCION FROM Documentos D INNER JOIN "
                        "TiposDocumentosFiscales DF ON D.Tipo = DF.Codigo WHERE D.idVenta = ") +
         QString::number(idVenta) + QStringLiteral(" ORDER BY DF.EsFiscal DESC, DF.Codigo ASC");
}

DocumentosMovimientoCuenta::Lista DocumentosMovimientoCuenta::Resumir(const std::vector<Documento>& documentos) {
  Lista l;
  QStringList partes;
  for (size_t i = 0; i < documentos.size(); ++i) {
    partes << documentos[i].Descripcion + QLatin1Char(' ') + documentos[i].Numero;
    if (i < l.Doc.size()) l.Doc[i] = documentos[i].idFactura;
  }
  l.Texto = partes.join(QStringLiteral(", "));
  return l;
}

bool DocumentosMovimientoCuenta::DocumentosVenta(qint32 idVenta, Lista& lista) {
  clsRecordset rs;
  if (!db_.AbrirRs(rs, SQLDocumentosVenta(db_.Sintaxis(), idVenta))) return false;
  std::vector<Documento> documentos;
  for (; !rs.Eof(); rs.MoveNext())
    documentos.push_back({rs.Valor(QStringLiteral("idFactura")).toInt(), rs.Texto(QStringLiteral("cpoNUMERO")),
                          rs.Texto(QStringLiteral("cpoDESCRIPCION"))});
  lista = Resumir(documentos);
  return true;
}

bool DocumentosMovimientoCuenta::ActualizarDocumentosMovimientoCuenta(qint32 idVenta) {
  Lista l;
  if (!DocumentosVenta(idVenta, l)) return false;
  QVariantList valores{l.Texto.left(kLargoDocumentos)};
  for (qint32 d : l.Doc) valores << (d > 0 ? QVariant(d) : QVariant());
  valores << idVenta;
  return db_.EjecutarSQLParam(QStringLiteral("UPDATE MovimientoCuenta SET Documentos = ?, Doc1 = ?, Doc2 = ?, "
                                             "Doc3 = ? WHERE idVenta = ?"),
                              nullptr, valores);
}
