#include "variantes/SeleccionVariantes.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

void SeleccionVariantes::agregarVariante(const QString& idVariante) {
  clsRecordset rs;
  if (!db_.AbrirRs(rs,
                   QStringLiteral("SELECT V.idVariante, V.Modo ModoVariante, V.Requerido RequeridoVariante, "
                                  "D.Descripcion FROM VariantesVenta V INNER JOIN VariantesVenta_Detalles D ON "
                                  "V.idVariante = D.idVariante WHERE V.idVariante = ") +
                       db_.Sintaxis().Strg(idVariante, false) + QStringLiteral(" ORDER BY D.Orden "),
                   {.soloAvance = true}))
    return;
  for (; !rs.Eof(); rs.MoveNext()) {
    BotonVariante b;
    b.texto = rs.Texto(QStringLiteral("Descripcion"));
    b.idVariante = rs.Texto(QStringLiteral("idVariante"));
    b.unica = rs.Entero(QStringLiteral("ModoVariante")) == 0;
    botones_ << b;
  }
}

void SeleccionVariantes::PrepararForm(const QString& ambiente, qint32 carpeta, qint32 boton) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString area = s.Strg(ambiente, false);
  const QString propias = QStringLiteral("SELECT DISTINCT idVariante FROM Pos03Botones_Variantes WHERE idAmbiente = ") +
                          area + QStringLiteral(" AND (idCategoria = ") + QString::number(carpeta) +
                          QStringLiteral(" OR idCategoria = ") + QString::number(boton) + QLatin1Char(')');
  clsRecordset rs;
  if (!db_.AbrirRs(rs, propias, {.soloAvance = true})) return;
  preparado_ = true;
  QStringList variantes;
  for (; !rs.Eof(); rs.MoveNext()) variantes << rs.Texto(QStringLiteral("idVariante"));
  rs.Close();
  for (const QString& v : variantes) {
    tieneElementos_ = true;
    agregarVariante(v);
  }
  if (!tieneElementos_) return;
  clsRecordset rp;
  if (!db_.AbrirRs(rp,
                   QStringLiteral("SELECT VariantePrincipal FROM Ambientes WHERE idAmbiente = ") + area +
                       QStringLiteral(" AND VariantePrincipal IS NOT NULL AND VariantePrincipal NOT IN (") + propias +
                       QLatin1Char(')'),
                   {.soloAvance = true}))
    return;
  QStringList principal;
  for (; !rp.Eof(); rp.MoveNext()) principal << rp.Texto(QStringLiteral("VariantePrincipal"));
  rp.Close();
  for (const QString& v : principal) agregarVariante(v);
}

void SeleccionVariantes::PrepararFormVariantePrincipal(const QString& ambiente) {
  clsRecordset rs;
  if (!db_.AbrirRs(rs,
                   QStringLiteral("SELECT VariantePrincipal FROM Ambientes WHERE idAmbiente = ") +
                       db_.Sintaxis().Strg(ambiente, false) + QStringLiteral(" AND VariantePrincipal IS NOT NULL "),
                   {.soloAvance = true}))
    return;
  preparado_ = true;
  QStringList variantes;
  for (; !rs.Eof(); rs.MoveNext()) variantes << rs.Texto(QStringLiteral("VariantePrincipal"));
  rs.Close();
  for (const QString& v : variantes) {
    tieneElementos_ = true;
    agregarVariante(v);
  }
}

void SeleccionVariantes::Pulsar(int k) {
  if (k < 0 || k >= botones_.size()) return;
  BotonVariante& b = botones_[k];
  b.elegido = !b.elegido;
  if (!b.elegido || !b.unica) return;
  // Told apart by the variant's code: two variants may share a remark.
  for (int i = 0; i < botones_.size(); ++i)
    if (i != k && botones_[i].idVariante == b.idVariante) botones_[i].elegido = false;
}

QStringList SeleccionVariantes::Elegidos() const {
  QStringList r;
  for (const BotonVariante& b : botones_)
    if (b.elegido) r << b.texto;
  return r;
}
