/*
 * Turns each correction of a stored sale into parameterised statements and passes them to
 * CorreccionVentaGuardada, which checks the right, runs the transaction and logs the event. The
 * correction methods differ in their SQL, the rows it must match, the event code and the right
 * asked. Conditions on the stored data sit in the WHERE clauses, so they are tested at the moment
 * of writing. The reason for a failure is copied to motivo_ after each run.
 */
#include "backoffice/CorreccionesVentaOficina.h"

#include <QMetaType>

#include "comunes/PermisosDocumentoVenta.h"

namespace {

// The empty case is a null QVariant that still carries the string type, so the column receives
// NULL rather than an empty text.
QVariant TextoONulo(const QString& t) { return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t); }

// Number 125 with prefix "00-" and control 482 gives "125 control 00-482"; with control 0 it is
// just "125". These texts are also what decides whether anything changed.
QString TextoNumeros(const CorreccionesVentaOficina::Numeros& n) {
  QString t = QString::number(n.numero);
  if (n.numeroControl != 0) t += QStringLiteral(" control ") + n.prefijoControl + QString::number(n.numeroControl);
  return t;
}

// A correction of one value of sale idVenta, as read at stamp `sello`.
CorreccionVentaGuardada::Cambio NuevoCambio(qint32 idVenta, qint64 sello, const QString& campo, const QString& anterior,
                                            const QString& nuevo, const QString& evento) {
  // The event kind, severity and description keep their defaults, so the log text is built from
  // the old and new values unless the caller sets its own.
  CorreccionVentaGuardada::Cambio c;
  c.idVenta = idVenta;
  c.sello = sello;
  c.campo = campo;
  c.anterior = anterior;
  c.nuevo = nuevo;
  c.nombreEvento = evento;
  return c;
}

// " 0042 " gives 42, while an empty text, "12a", "-5" or a number too large for 64 bits gives 0.
qint64 EnteroDeCaja(const QString& t) {
  bool ok = false;
  const qint64 v = t.trimmed().toLongLong(&ok);
  return ok && v > 0 ? v : 0;
}

}  // namespace

CorreccionesVentaOficina::Numeros CorreccionesVentaOficina::Numeros::DesdeCajas(const QString& documento,
                                                                                const QString& prefijoControl,
                                                                                const QString& control) {
  Numeros n;
  n.numero = EnteroDeCaja(documento);
  // A control of 0 is later read by CorregirNumerosDocumento as "leave the stored control alone".
  n.numeroControl = EnteroDeCaja(control);
  if (!prefijoControl.trimmed().isEmpty()) n.prefijoControl = prefijoControl.trimmed() + QStringLiteral("-");
  return n;
}

CorreccionVentaGuardada::Permiso CorreccionesVentaOficina::Derecho(qint32 permiso) {
  // The lambda holds this, so it must not outlive the object; here it is used within the Aplicar
  // call. With no verificar_ set, the right is refused.
  return [this, permiso](QString& autorizadoPor) { return verificar_ && verificar_(permiso, autorizadoPor); };
}

CorreccionesVentaOficina::Resultado CorreccionesVentaOficina::Aplicar(CorreccionVentaGuardada::Permiso permiso,
                                                                      const CorreccionVentaGuardada::Cambio& c,
                                                                      qint64& selloNuevo,
                                                                      const std::function<void()>& alConfirmar) {
  // A new object for each call, so the reason of one correction cannot linger into the next.
  CorreccionVentaGuardada correccion(db_, std::move(permiso));
  const Resultado r = correccion.Aplicar(c, selloNuevo, alConfirmar);
  motivo_ = correccion.Motivo();
  return r;
}

CorreccionesVentaOficina::Resultado CorreccionesVentaOficina::CambiarSede(qint32 idVenta, qint64 sello,
                                                                          const QString& anterior, const QString& nueva,
                                                                          qint64& selloNuevo,
                                                                          const std::function<void()>& alConfirmar) {
  // The new branch is bound twice, once for the SET and once for the EXISTS, with the sale's id
  // between them: the values must follow the order of the question marks. If the branch is not the
  // customer's, no row matches, the result is Rechazado and the stamp's move is undone too.
  CorreccionVentaGuardada::Cambio c =
      NuevoCambio(idVenta, sello, QStringLiteral("idSede"), anterior, nueva, QStringLiteral("CSDV"));
  // The branch must still be one of the sale's customer's when it is set.
  c.sentencias.push_back({QStringLiteral("UPDATE Ventas SET idSede = ? WHERE idVenta = ? AND EXISTS (SELECT 1 FROM "
                                         "ClientesSedes S WHERE S.idCliente = Ventas.idCliente AND S.idSede = ?)"),
                          {nueva, idVenta, nueva},
                          1,
                          QStringLiteral("La sede elegida no pertenece al cliente de la venta")});
  return Aplicar(Derecho(kPermisoCorregirEncabezado), c, selloNuevo, alConfirmar);
}

CorreccionesVentaOficina::Resultado CorreccionesVentaOficina::CambiarCliente(qint32 idVenta, qint64 sello,
                                                                             const QString& anterior,
                                                                             const QString& nuevo, bool conDocumentos,
                                                                             qint64& selloNuevo,
                                                                             const std::function<void()>& alConfirmar) {
  CorreccionVentaGuardada::Cambio c =
      NuevoCambio(idVenta, sello, QStringLiteral("idCliente"), anterior, nuevo, QStringLiteral("CCLO"));
  // The WHERE does not test RWVS: the transaction's first statement has already matched it and
  // moved it on, so the stamp the caller read would no longer match here.
  QString sql = QStringLiteral("UPDATE Ventas SET idCliente = ? WHERE idVenta = ?");
  QVariantList valores{nuevo, idVenta};
  if (!conDocumentos) {
    // Checked by the statement itself, so an invoice issued at another
    // station meanwhile still keeps the customer.
    sql += QStringLiteral(
        " AND NOT EXISTS (SELECT 1 FROM Documentos D WHERE D.idVenta = ? AND D.Tipo IN (0, 5, 6)) AND NOT EXISTS "
        "(SELECT 1 FROM MovimientoCuenta M WHERE M.CodigoOrigen = ? AND M.idOrigenMovimientoCuenta = 'VENTA')");
    // One id for each NOT EXISTS, after the customer and the id of the first WHERE.
    valores << idVenta << idVenta;
  }
  c.sentencias.push_back(
      {sql, valores, 1,
       QStringLiteral("La venta ya tiene factura o cuenta por cobrar: su cliente no se puede cambiar")});
  return Aplicar(Derecho(kPermisoCorregirEncabezado), c, selloNuevo, alConfirmar);
}

QString CorreccionesVentaOficina::NotaNormalizada(const QString& tecleada) {
  // Trimmed before the cut, so leading blanks do not use up the 255 characters.
  return tecleada.trimmed().left(kLargoNotas);
}

CorreccionesVentaOficina::Resultado CorreccionesVentaOficina::CambiarNotas(qint32 idVenta, qint64 sello,
                                                                           const QString& anterior,
                                                                           const QString& tecleada, qint64& selloNuevo,
                                                                           QString& notaGuardada,
                                                                           const std::function<void()>& alConfirmar) {
  // Normalised before the comparison with the old value, so adding only blanks around the same
  // note ends as SinCambio.
  const QString nota = NotaNormalizada(tecleada);
  CorreccionVentaGuardada::Cambio c =
      NuevoCambio(idVenta, sello, QStringLiteral("Notas"), anterior, nota, QStringLiteral("CNTV"));
  c.sentencias.push_back(
      {QStringLiteral("UPDATE Ventas SET Notas = ? WHERE idVenta = ?"), {TextoONulo(nota), idVenta}, 1, {}});
  // The wrapper runs before Aplicar returns, which keeps its reference captures valid. It fills
  // notaGuardada first, so the caller's callback can already read it; on any result but Guardado
  // notaGuardada stays as it was.
  const Resultado r = Aplicar(Derecho(kPermisoCorregirEncabezado), c, selloNuevo, [&] {
    notaGuardada = nota;
    if (alConfirmar) alConfirmar();
  });
  return r;
}

CorreccionesVentaOficina::Resultado CorreccionesVentaOficina::CambiarCategoria(
    qint32 idVenta, qint64 sello, const QString& anterior, const QString& nueva, qint64& selloNuevo,
    const std::function<void()>& alConfirmar) {
  CorreccionVentaGuardada::Cambio c =
      NuevoCambio(idVenta, sello, QStringLiteral("Categoria"), anterior, nueva, QStringLiteral("CCTV"));
  // An empty category is stored as NULL, as an empty note is.
  c.sentencias.push_back(
      {QStringLiteral("UPDATE Ventas SET Categoria = ? WHERE idVenta = ?"), {TextoONulo(nueva), idVenta}, 1, {}});
  return Aplicar(Derecho(kPermisoCategoria), c, selloNuevo, alConfirmar);
}

CorreccionesVentaOficina::Resultado CorreccionesVentaOficina::CorregirNumerosDocumento(
    qint32 idVenta, qint64 sello, qint32 tipo, const Numeros& anteriores, const Numeros& nuevos, qint64& selloNuevo,
    const std::function<void()>& alConfirmar) {
  // The check below returns without going through Aplicar, so an old reason has to be cleared
  // here. It also comes before the right is asked.
  motivo_.clear();
  if (nuevos.numero <= 0) {
    motivo_ = QStringLiteral("El número del documento debe ser mayor que cero");
    return Resultado::Rechazado;
  }
  // Used for the event and the comparison only; the UPDATE takes its values from nuevos. From 100
  // control 00-7 to number 101 with control 0, the new text is "101 control 00-7". If the number
  // were still 100, both texts would be equal and nothing would be written.
  Numeros escritos = nuevos;
  if (nuevos.numeroControl == 0) {
    escritos.prefijoControl = anteriores.prefijoControl;
    escritos.numeroControl = anteriores.numeroControl;
  }
  CorreccionVentaGuardada::Cambio c =
      NuevoCambio(idVenta, sello, QStringLiteral("Numero ") + PermisosDocumentoVenta::NombreTipoDocumento(tipo),
                  TextoNumeros(anteriores), TextoNumeros(escritos), QStringLiteral("CNDV"));
  QString sql = QStringLiteral("UPDATE Documentos SET Numero = ?");
  QVariantList valores{nuevos.numero};
  // The columns and their values are added together, ahead of the WHERE values, to keep the
  // positional binding aligned.
  if (nuevos.numeroControl != 0) {
    sql += QStringLiteral(", PrefijoNumeroControl = ?, NumeroControl = ?");
    valores << TextoONulo(nuevos.prefijoControl) << nuevos.numeroControl;
  }
  sql += QStringLiteral(" WHERE idVenta = ? AND Tipo = ?");
  valores << idVenta << tipo;
  // Exactly one row must match: none, or several documents of that kind, rolls the correction
  // back.
  c.sentencias.push_back({sql, valores, 1, QStringLiteral("La venta no tiene un documento emitido de ese tipo")});
  return Aplicar(Derecho(kPermisoNumerosDocumento), c, selloNuevo, alConfirmar);
}

CorreccionesVentaOficina::Resultado CorreccionesVentaOficina::EliminarDocumentoYCorrelativo(
    qint32 idVenta, qint64 sello, qint32 tipo, const QString& numeroMostrado, qint64& selloNuevo,
    const std::function<void()>& alConfirmar) {
  CorreccionVentaGuardada::Cambio c = NuevoCambio(idVenta, sello, PermisosDocumentoVenta::NombreTipoDocumento(tipo),
                                                  numeroMostrado, QString(), QStringLiteral("EDV"));
  c.tipoEvento = 20;
  // Set here because a removal has no new value; the built text would end in an arrow pointing at
  // nothing.
  c.descripcion = QStringLiteral("Venta: ") + QString::number(idVenta) + QStringLiteral(", ") + c.campo +
                  QStringLiteral(" ") + numeroMostrado;
  // The links must be emptied before the DELETE, since the subquery finds the documents' ids
  // through the rows it removes. The column names come from this fixed list and are joined to the
  // SQL; the ids are bound. A document may have no linked movement, so any row count is accepted.
  for (const char* doc : {"Doc1", "Doc2", "Doc3"}) {
    const QString columna = QString::fromLatin1(doc);
    c.sentencias.push_back({QStringLiteral("UPDATE MovimientoCuenta SET ") + columna +
                                QStringLiteral(" = NULL WHERE ") + columna +
                                QStringLiteral(" IN (SELECT idFactura FROM Documentos WHERE idVenta = ? AND Tipo = ?)"),
                            {idVenta, tipo},
                            CorreccionVentaGuardada::kCualquiera,
                            {}});
  }
  // Several documents of the kind may go at once, but finding none rejects the correction and
  // undoes the link updates.
  c.sentencias.push_back({QStringLiteral("DELETE FROM Documentos WHERE idVenta = ? AND Tipo = ?"),
                          {idVenta, tipo},
                          CorreccionVentaGuardada::kAlMenosUna,
                          QStringLiteral("La venta no tiene un documento emitido de ese tipo")});
  // This right compares the user's name, ignoring case, instead of calling verificar_, so no
  // supervisor can grant it and autorizadoPor stays empty.
  const QString usuario = usuario_;
  return Aplicar([usuario](QString&) { return usuario.compare(QStringLiteral("DEF"), Qt::CaseInsensitive) == 0; }, c,
                 selloNuevo, alConfirmar);
}
