/*
 * Reads the masks that describe a service, the brand list and the stored values of a serial; it
 * writes nothing. A mask comes as one joined query whose rows repeat the caption beside each
 * field. The values of a serial come back by position, so their order has to stay that of the
 * columns selected.
 */
#include "catalogo/AlmacenMascarasServicio.h"

#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

bool AlmacenMascarasServicio::Campos(const QString& idMascara, QString& descripcion,
                                     QList<CampoMascaraServicio>& campos) {
  descripcion.clear();
  campos.clear();
  clsRecordset rs;
  // The query starts from the fields, so a mask without fields returns no rows and its caption
  // stays empty too. Existe is the way to tell such a mask from an unknown one.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT M.Descripcion, C.idCampo, C.Caption, C.TipoCampo, C.LongitudCampo, "
                                       "C.cX, C.cY, C.cW, C.cH, C.CampoRequerido, C.MostrarSiempre FROM "
                                       "MascarasServiciosCampos C INNER JOIN MascarasServicios M ON (M.idMascara = "
                                       "C.idMascara) WHERE C.idMascara = ? ORDER BY C.idCampo"),
                        {db_.Sintaxis().ValorStrg(idMascara.trimmed(), false)}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    descripcion = rs.Texto(QStringLiteral("Descripcion"));
    CampoMascaraServicio c;
    c.idCampo = rs.Entero(QStringLiteral("idCampo"));
    c.Caption = rs.Texto(QStringLiteral("Caption"));
    c.TipoCampo = rs.Entero(QStringLiteral("TipoCampo"));
    c.LongitudCampo = rs.Entero(QStringLiteral("LongitudCampo"));
    c.cX = rs.Entero(QStringLiteral("cX"));
    c.cY = rs.Entero(QStringLiteral("cY"));
    c.cW = rs.Entero(QStringLiteral("cW"));
    c.cH = rs.Entero(QStringLiteral("cH"));
    c.CampoRequerido = rs.Logico(QStringLiteral("CampoRequerido"));
    c.MostrarSiempre = rs.Logico(QStringLiteral("MostrarSiempre"));
    campos << c;
  }
  return true;
}

bool AlmacenMascarasServicio::Existe(const QString& idMascara) {
  clsRecordset rs;
  return db_.AbrirRsParam(rs, QStringLiteral("SELECT idMascara FROM MascarasServicios WHERE idMascara = ?"),
                          {db_.Sintaxis().ValorStrg(idMascara.trimmed(), false)}) &&
         !rs.Eof();
}

// A failed query gives an empty list, the same as a table without brands.
QStringList AlmacenMascarasServicio::Marcas() {
  QStringList r;
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idMarca FROM Marcas ORDER BY idMarca"))) return r;
  for (; !rs.Eof(); rs.MoveNext()) r << rs.Texto(QStringLiteral("idMarca"));
  return r;
}

QStringList AlmacenMascarasServicio::ValoresSerial(const QString& serial) {
  QStringList r;
  clsRecordset rs;
  // The serial is bound as given, without the trimming that mask codes get.
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT V01, V02, V03, V04, V05 FROM InfoSeriales WHERE Serial = ?"),
                        {db_.Sintaxis().ValorStrg(serial, false)}) ||
      rs.Eof())
    return r;
  // Reads by column index: 0 is V01 and 4 is V05.
  for (int i = 0; i < 5; ++i) r << clsRecordset::TextoDe(rs.Valor(i));
  return r;
}
