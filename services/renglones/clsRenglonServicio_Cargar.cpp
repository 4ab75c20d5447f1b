// Loading the lines of a stored order with everything that hangs from
// each service line, every set in the order of its keys.
#include "RegistroServicios.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "clsZelVuzazir.h"
#include "formato/FormatoValores.h"
#include "renglones/IEditorLineaServicio.h"
#include "renglones/clsRenglonServicio.h"

namespace {

// Gives the date mask for the headings of the notes: the application's own when one is running, it
// has a Zel and the mask there is not empty. In the other cases the fixed mask at the end is used.
QString mascaraFecha() {
  if (const Aplicacion* a = AplicacionActual::get())
    if (const clsZelVuzazir* z = a->Zel())
      if (!z->sDefaultMascaraFecha.isEmpty()) return z->sDefaultMascaraFecha;
  return QStringLiteral("dd-mmm-yy Hh:Nn");
}

// The kept statement of that text, as the saves use them.
bool abrir(clsDB& db, clsRecordset& rs, const QString& sql, const QVariantList& valores) {
  // The result is just true or false; the callers take the error text from UltimoError and build
  // their own reason around it.
  return db.SentenciaReutilizableSilenciosa(sql).Abrir(rs, valores);
}

// The line a row belongs to; none for a line not of the service kind.
typeLineaServicio* lineaDe(const clsRenglonServicio::Servicios& porClave, const clsRecordset& rs) {
  // The child queries select by order, so they also return rows hanging from lines that are not in
  // porClave. The callers skip those rows when this gives null.
  const auto i = porClave.find(rs.Entero(QStringLiteral("idOrdenServicioDetalle")));
  return i == porClave.end() ? nullptr : i->second;
}

}  // namespace

// Replaces what the object holds with the lines of the order in encabezado. The line rows are read
// first, then the service lines are indexed by key and the four cargar methods hang their rows on
// them. On success the object is bound to the order; after a failure it is left cleared, with the
// reason in motivo_.
bool clsRenglonServicio::CargarRenglones(const DatosOrdenServicio& encabezado, IndicadoresOrden* indicadores) {
  Limpiar();
  motivo_.clear();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT D.*, I.Descripcion AS DI FROM OrdenServiciosDetalle D LEFT JOIN Items I "
                                       "ON I.idItem = D.idItem WHERE D.idOrden = ? ORDER BY D.idOrdenServicioDetalle"),
                        {encabezado.idOrden}, {.avisarError = false}))
    return fallo(QStringLiteral("No se pudieron leer los renglones de la orden: ") + db_.UltimoError().text());
  std::vector<typeLineaServicio> leidas;
  for (; !rs.Eof(); rs.MoveNext()) {
    typeLineaServicio l;
    l.Tipo = rs.Entero(QStringLiteral("Tipo"));
    l.idOrdenServicioDetalle = rs.Entero(QStringLiteral("idOrdenServicioDetalle"));
    l.idOrden = encabezado.idOrden;
    // DI is the item's own description, from the join. The text in the row is taken up only when
    // TieneDescripcion is set, so a text in a row without that flag is ignored.
    l.Descripcion = rs.Texto(QStringLiteral("DI"));
    l.TieneDescripcionAlterna = rs.Logico(QStringLiteral("TieneDescripcion"));
    if (l.TieneDescripcionAlterna) l.DescripcionAlterna = rs.Texto(QStringLiteral("Descripcion"));
    l.Aux01String = rs.Texto(QStringLiteral("Aux01String"));
    l.idItem = rs.Texto(QStringLiteral("idItem"));
    l.idLista = rs.Texto(QStringLiteral("idLista"));
    l.Cant = rs.MontoCampo(QStringLiteral("Cant"));
    l.Exento = rs.Logico(QStringLiteral("Exento"));
    l.ClaseI = rs.Entero(QStringLiteral("ClaseI"));
    l.PrecioUnitario = rs.MontoCampo(QStringLiteral("PrecioUnitario"));
    l.DescuentoUnitario = rs.MontoCampo(QStringLiteral("DescuentoUnitario"));
    l.CAL_Importe = rs.MontoCampo(QStringLiteral("MasImpuesto"));
    l.PrecioModificadoManual = rs.Logico(QStringLiteral("PrecioModificadoManual"));
    l.idDeposito = rs.Texto(QStringLiteral("idDeposito"));
    l.CostoUnitario = rs.MontoCampo(QStringLiteral("CostoUnitario"));
    l.CostoInsumos = rs.MontoCampo(QStringLiteral("CostoInsumos"));
    l.CostoLab = rs.MontoCampo(QStringLiteral("CostoLab"));
    l.ModoCantidad.UtilizaBalanzaVenta = rs.Entero(QStringLiteral("UtilizaBalanzaVenta"));
    l.ModoCantidad.ModoCantX1 = rs.MontoCampo(QStringLiteral("ModoCantX1"));
    l.ModoCantidad.ModoCantY2 = rs.MontoCampo(QStringLiteral("ModoCantY2"));
    l.ModoCantidad.ModoCantZ3 = rs.MontoCampo(QStringLiteral("ModoCantZ3"));
    // A null entering item means that the line is no exchange, and the four fields keep their
    // initial values. escribirRenglon follows the same rule: four values for an exchange, four
    // nulls otherwise.
    if (!rs.EsNulo(QStringLiteral("CambioItemEntra"))) {
      l.CambioItems.CambioItemEntra = rs.Texto(QStringLiteral("CambioItemEntra"));
      l.CambioItems.CambioUnidadEntra = rs.Texto(QStringLiteral("CambioUnidadEntra"));
      l.CambioItems.CambioItemSale = rs.Texto(QStringLiteral("CambioItemSale"));
      l.CambioItems.CambioUnidadSale = rs.Texto(QStringLiteral("CambioUnidadSale"));
    }
    typeInstalacionServicio& ins = l.Instalacion;
    ins.AplicaDimension = rs.Logico(QStringLiteral("AplicaDimension"));
    // The unit text does not come from the row; it is set here for lines that have dimensions.
    if (ins.AplicaDimension) ins.TextoUnidad = QStringLiteral("mm");
    ins.DimensionX = rs.Entero(QStringLiteral("DimensionX"));
    ins.DimensionY = rs.Entero(QStringLiteral("DimensionY"));
    ins.Ubicacion = rs.Texto(QStringLiteral("Ubicacion"));
    leidas.push_back(std::move(l));
  }
  lineas_ = std::move(leidas);
  // What hangs from the service lines is read one table at a time for the
  // whole order.
  Servicios porClave;
  // porClave keeps pointers into lineas_, so it is filled after the move above, and lineas_ must
  // not grow, shrink or be replaced until the last cargar call has returned.
  for (typeLineaServicio& l : lineas_)
    if (l.EsServicio()) {
      porClave[l.idOrdenServicioDetalle] = &l;
      // The plan holds its own copies of the line's tax data and total. MontoTotal has to be set
      // before cargarCuotas, which subtracts the initial payment from it.
      l.Financiamiento.Exento = l.Exento;
      l.Financiamiento.ClaseI = l.ClaseI;
      l.Financiamiento.MontoTotal = l.CAL_Importe;
      // The stored cost totals are dropped for service lines because cargarInsumos adds them up
      // again from the supply rows; starting from the stored figures would count the supplies
      // twice. Lines of other kinds keep the stored values.
      l.CostoInsumos = Monto();
      l.CostoLab = Monto();
    }
  // Supplies go before instalments: cargarCuotas adds the CostoInsumos and CostoLab that
  // cargarInsumos leaves in the line into CostoTotal. An order without service lines skips the
  // four queries.
  if (!porClave.empty() && (!cargarInsumos(encabezado.idOrden, porClave) || !cargarCuotas(encabezado.idOrden, porClave) ||
                            !cargarPersonal(encabezado.idOrden, porClave) ||
                            !cargarInstalacion(encabezado.idOrden, porClave))) {
    // The reason is copied out and put back, so that the caller gets it whatever Limpiar resets.
    // Half-loaded lines are not kept.
    const QString motivo = motivo_;
    Limpiar();
    motivo_ = motivo;
    return false;
  }
  // The binding comes last, once every set has been read, so a failed load does not leave the
  // object tied to the order.
  idOrdenRegistro_ = encabezado.idOrden;
  vinculo_ = true;
  // The stamp is the one that came with the header, not one read now. A change made by another
  // station after the header was read therefore shows up as a conflict in moverSello.
  sello_ = encabezado.Sello;
  // The flags are written by the saves that change them: a load never
  // writes, so it never moves the order's stamp.
  if (indicadores) *indicadores = Indicadores();
  return true;
}

bool clsRenglonServicio::cargarInsumos(qint32 idOrden, const Servicios& porClave) {
  clsRecordset rs;
  if (!abrir(db_, rs,
             QStringLiteral("SELECT OI.idOrdenServicioDetalle, OI.id, OI.idItem, OI.idUnidad, OI.Cant, OI.CostoUnitario, "
                            "OI.idDeposito, OI.idSalida, OI.CostoFinal, OI.EsInsumo, OI.idPagoInsumo, I.Descripcion AS "
                            "Descrip FROM OrdenServiciosDetalleInsumos OI INNER JOIN OrdenServiciosDetalle D ON "
                            "D.idOrdenServicioDetalle = OI.idOrdenServicioDetalle LEFT JOIN Items I ON OI.idItem = "
                            "I.idItem WHERE D.idOrden = ? ORDER BY OI.id"),
             {idOrden}))
    return fallo(QStringLiteral("No se pudieron leer los insumos: ") + db_.UltimoError().text());
  for (; !rs.Eof(); rs.MoveNext()) {
    typeLineaServicio* l = lineaDe(porClave, rs);
    if (!l) continue;
    typeInsumoServicio s;
    s.id = rs.Entero(QStringLiteral("id"));
    s.idItem = rs.Texto(QStringLiteral("idItem"));
    s.idUnidad = rs.Texto(QStringLiteral("idUnidad"));
    s.Cant = rs.MontoCampo(QStringLiteral("Cant"));
    s.CostoUnitario = rs.MontoCampo(QStringLiteral("CostoUnitario"));
    s.idDeposito = rs.Texto(QStringLiteral("idDeposito"));
    s.Descripcion = rs.Texto(QStringLiteral("Descrip"));
    s.idSalida = rs.Entero(QStringLiteral("idSalida"));
    // Kept apart from the number, since a null idSalida could not be told from a zero once it is
    // read as an integer.
    s.TieneSalida = !rs.EsNulo(QStringLiteral("idSalida"));
    s.CostoFinal = rs.Logico(QStringLiteral("CostoFinal"));
    s.EsInsumo = rs.Logico(QStringLiteral("EsInsumo"));
    s.idPagoInsumo = rs.Entero(QStringLiteral("idPagoInsumo"));
    (s.EsInsumo ? l->CostoInsumos : l->CostoLab) += s.Cant * s.CostoUnitario;
    l->Insumos.push_back(std::move(s));
  }
  return true;
}

// Rebuilds each line's plan from its instalment rows. They come in idCuota order, so the initial
// payment, saved as number 0, lands at position 0 of Cuotas, where the rest of the class expects
// it.
bool clsRenglonServicio::cargarCuotas(qint32 idOrden, const Servicios& porClave) {
  // The insurers' table is joined only where it exists; without it the statement must not name it,
  // and ClaveId and ClaveTexto are not among the columns.
  const bool coberturas = hayCoberturas(db_);
  const QString sql =
      coberturas ? QStringLiteral("SELECT C.*, A.idClave AS ClaveId, A.Clave AS ClaveTexto FROM "
                                  "OrdenServiciosDetalleCuotas C INNER JOIN OrdenServiciosDetalle D ON "
                                  "D.idOrdenServicioDetalle = C.idOrdenServicioDetalle LEFT JOIN AseguradorasClaves A ON "
                                  "A.idCuota = C.OrdenServiciosDetalleCuotas WHERE D.idOrden = ? "
                                  "ORDER BY C.idOrdenServicioDetalle, C.idCuota")
                 : QStringLiteral("SELECT C.* FROM OrdenServiciosDetalleCuotas C INNER JOIN OrdenServiciosDetalle D ON "
                                  "D.idOrdenServicioDetalle = C.idOrdenServicioDetalle WHERE D.idOrden = ? "
                                  "ORDER BY C.idOrdenServicioDetalle, C.idCuota");
  clsRecordset rs;
  if (!abrir(db_, rs, sql, {idOrden}))
    return fallo(QStringLiteral("No se pudieron leer las cuotas: ") + db_.UltimoError().text());
  for (; !rs.Eof(); rs.MoveNext()) {
    typeLineaServicio* l = lineaDe(porClave, rs);
    if (!l) continue;
    typeFinanciamientoServicio& f = l->Financiamiento;
    typeCuotaServicio c;
    c.idFila = rs.Entero(QStringLiteral("OrdenServiciosDetalleCuotas"));
    c.idVenta = rs.Entero(QStringLiteral("idVenta"));
    c.idMovimientoCuenta = rs.Entero(QStringLiteral("idMovimientoCuenta"));
    // Asked after the sale and the account movement have been read into the instalment. One paid
    // instalment is enough to set the flag for the whole plan.
    if (c.Pagada()) f.TieneCuotasPagadas = true;
    if (coberturas && !rs.EsNulo(QStringLiteral("ClaveId"))) {
      c.idClave = rs.Entero(QStringLiteral("ClaveId"));
      c.Clave = rs.Texto(QStringLiteral("ClaveTexto"));
    }
    c.MontoCuotaMasImpuesto = rs.MontoCampo(QStringLiteral("MontoCuotaMasImpuesto"));
    c.MontoCuota = rs.MontoCampo(QStringLiteral("MontoCuota"));
    c.FechaVencimiento = rs.FechaHora(QStringLiteral("FechaVencimiento"));
    c.AdelantoPagadoConTDC = rs.Logico(QStringLiteral("AdelantoPagadoConTDC"));
    c.CostoDeducibleTDC = rs.MontoCampo(QStringLiteral("CostoDeducibleTDC"));
    if (rs.Logico(QStringLiteral("EsInicial"))) {
      // The plan's own figures are taken from the initial payment's row. With a total of 500 and
      // an initial payment of 120, MontoRestante is 380. A line without such a row keeps the
      // initial values of these fields.
      f.MontoInicial = c.MontoCuotaMasImpuesto;
      f.FechaInicial = c.FechaVencimiento;
      f.CostoTotal = l->CostoUnitario + l->CostoInsumos + l->CostoLab;
      f.MontoRestante = f.MontoTotal - f.MontoInicial;
    }
    f.Cuotas.push_back(std::move(c));
  }
  return true;
}

// Reads the servers of instalment 0 and no others: escribirPersonal repeats the same set for every
// instalment, so reading them all would list each person several times. Servidores and Roles grow
// together, and position i of one belongs to position i of the other.
bool clsRenglonServicio::cargarPersonal(qint32 idOrden, const Servicios& porClave) {
  clsRecordset rs;
  if (!abrir(db_, rs,
             QStringLiteral("SELECT P.idOrdenServicioDetalle, P.idPersonal, P.idRol FROM OrdenServiciosDetallePersonal P "
                            "INNER JOIN OrdenServiciosDetalle D ON D.idOrdenServicioDetalle = P.idOrdenServicioDetalle "
                            "WHERE D.idOrden = ? AND P.idCuota = 0 ORDER BY P.idOrdenServicioDetallePersonal"),
             {idOrden}))
    return fallo(QStringLiteral("No se pudieron leer los servidores: ") + db_.UltimoError().text());
  for (; !rs.Eof(); rs.MoveNext())
    if (typeLineaServicio* l = lineaDe(porClave, rs)) {
      l->Servidores.append(rs.Texto(QStringLiteral("idPersonal")));
      l->Roles.append(rs.Texto(QStringLiteral("idRol")));
    }
  return true;
}

// Adds the installation pieces to their lines in the order of idInstalacion. The description is
// the item's, from the join, and is not stored with the piece.
bool clsRenglonServicio::cargarInstalacion(qint32 idOrden, const Servicios& porClave) {
  clsRecordset rs;
  if (!abrir(db_, rs,
             QStringLiteral("SELECT OI.*, I.Descripcion AS DescripcionItem FROM OrdenServiciosDetalleInstalaciones OI "
                            "INNER JOIN OrdenServiciosDetalle D ON D.idOrdenServicioDetalle = OI.idOrdenServicioDetalle "
                            "LEFT JOIN Items I ON I.idItem = OI.idItem WHERE D.idOrden = ? ORDER BY OI.idInstalacion"),
             {idOrden}))
    return fallo(QStringLiteral("No se pudo leer la instalación: ") + db_.UltimoError().text());
  for (; !rs.Eof(); rs.MoveNext()) {
    typeLineaServicio* l = lineaDe(porClave, rs);
    if (!l) continue;
    typeLineaInstalacion li;
    li.Descripcion = rs.Texto(QStringLiteral("DescripcionItem"));
    li.idItem = rs.Texto(QStringLiteral("idItem"));
    li.idUnidad = rs.Texto(QStringLiteral("idUnidad"));
    li.Etiqueta = rs.Texto(QStringLiteral("Etiqueta"));
    li.ModalidadCantidad = rs.Entero(QStringLiteral("ModalidadCantidad"));
    li.CantidadTeorica = rs.MontoCampo(QStringLiteral("CantidadTeorica"));
    li.MostrarEnPresupuesto = rs.Logico(QStringLiteral("MostrarEnPresupuesto"));
    li.PrecioEstablecidoManual = rs.Logico(QStringLiteral("PrecioEstablecidoManual"));
    // The theoretical width tells whether the piece has dimensions at all. escribirInstalacion
    // leaves these columns out for pieces not measured by area, and the cutting dimensions below
    // follow the same test.
    const bool conTeorica = !rs.EsNulo(QStringLiteral("DimensionXTeorica"));
    if (conTeorica) {
      li.DimensionXTeorica = rs.Entero(QStringLiteral("DimensionXTeorica"));
      li.DimensionYTeorica = rs.Entero(QStringLiteral("DimensionYTeorica"));
    }
    li.PrecioUnitario = rs.MontoCampo(QStringLiteral("PrecioUnitario"));
    if (rs.Logico(QStringLiteral("DespieceRealizado"))) {
      li.DespieceRealizado = true;
      li.DespieceRealizadoPor = rs.Texto(QStringLiteral("DespieceRealizadoPor"));
      const QDateTime fecha = rs.FechaHora(QStringLiteral("DespieceRealizadoFecha"));
      // The date is held as text in this format, which is the first one escribirInstalacion tries
      // when it turns the text back into a date. An invalid date leaves the text as it was.
      if (fecha.isValid()) li.DespieceRealizadoFecha = fecha.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
      li.CantidadDespiece = rs.MontoCampo(QStringLiteral("CantidadDespiece"));
      if (conTeorica) {
        li.DimensionXDespiece = rs.Entero(QStringLiteral("DimensionXDespiece"));
        li.DimensionYDespiece = rs.Entero(QStringLiteral("DimensionYDespiece"));
      }
    }
    l->Instalacion.LineasInstalacion.push_back(std::move(li));
  }
  return true;
}

// --- Notes.

QString clsRenglonServicio::TextoTituloAnotacion() {
  return QStringLiteral("Favor agregue una breve anotación para el renglón");
}

QString clsRenglonServicio::TextoEtiquetaAnotaciones() { return QStringLiteral("Anotaciones renglón seleccionado:"); }

// Asks the user for the note and saves it. A line without a key is refused before the editor
// opens, because the note's row has to point to a stored line.
bool clsRenglonServicio::AgregarAnotacion(qint32 indice, QObject* padre) {
  if (!indiceValido(indice) || linea(indice).idOrdenServicioDetalle <= 0) return false;
  if (!editorDisponible()) return false;
  QString texto;
  if (!Servicio<IEditorLineaServicio>()->PedirAnotacion(padre, kLargoAnotacion, texto)) return false;
  if (!AgregarAnotacionTexto(indice, texto)) {
    // A blank note gives false without a reason, and then nothing is shown; a text that is too
    // long or a failed insert is reported.
    if (!motivo_.isEmpty()) avisar(motivo_);
    return false;
  }
  return true;
}

bool clsRenglonServicio::AgregarAnotacionTexto(qint32 indice, const QString& texto) {
  motivo_.clear();
  if (!indiceValido(indice) || linea(indice).idOrdenServicioDetalle <= 0) return false;
  // Trimming serves the test alone: a note with text is stored with its spaces as typed.
  if (texto.trimmed().isEmpty()) return false;
  if (texto.size() > kLargoAnotacion)
    return fallo(QStringLiteral("La anotación no puede pasar de ") + QString::number(kLargoAnotacion) +
                 QStringLiteral(" caracteres."));
  // Dated by the server's clock as the row is written.
  const QString sql = QStringLiteral("INSERT INTO OrdenServiciosDetalleAnotaciones (idOrdenServicioDetalle, "
                                     "RealizadoPor, Anotacion, Fecha) VALUES (?, ?, ?, ") +
                      db_.Sintaxis().AhoraServidor() + u')';
  if (!db_.EjecutarSQLParam(sql, nullptr, {linea(indice).idOrdenServicioDetalle, entorno_->UsuarioActual(), texto},
                            {.avisarError = false}))
    return fallo(QStringLiteral("No se pudo guardar la anotación: ") + db_.UltimoError().text());
  return true;
}

// Puts all the notes of a line into one text, newest first. With an invalid index or an unsaved
// line notas is left untouched; after a failed read it is empty except for the plain label.
bool clsRenglonServicio::CargarAnotacion(qint32 indice, AnotacionesRenglon& notas) {
  if (!indiceValido(indice) || linea(indice).idOrdenServicioDetalle <= 0) return false;
  notas = AnotacionesRenglon();
  notas.Etiqueta = TextoEtiquetaAnotaciones();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT Fecha, RealizadoPor, Anotacion FROM OrdenServiciosDetalleAnotaciones "
                                       "WHERE idOrdenServicioDetalle = ? ORDER BY idAnotacion DESC"),
                        {linea(indice).idOrdenServicioDetalle}, {.avisarError = false}))
    return fallo(QStringLiteral("No se pudieron leer las anotaciones: ") + db_.UltimoError().text());
  QStringList partes;
  const QString mascara = mascaraFecha();
  for (; !rs.Eof(); rs.MoveNext())
    partes << FormatoValores::formatear(rs.FechaHora(QStringLiteral("Fecha")), mascara) + QStringLiteral(", por ") +
                  rs.Texto(QStringLiteral("RealizadoPor")) + u'\n' + rs.Texto(QStringLiteral("Anotacion"));
  // Each note makes one part, a heading with date and user and the note beneath it, and a blank
  // line separates the parts. With three notes the label ends in "(3):"; with none it stays
  // without a number.
  notas.Cuantas = static_cast<qint32>(partes.size());
  notas.Texto = partes.join(QStringLiteral("\n\n"));
  if (notas.Cuantas > 0)
    notas.Etiqueta = QStringLiteral("Anotaciones renglón seleccionado (") + QString::number(notas.Cuantas) +
                     QStringLiteral("):");
  return true;
}

// Moves the lines, the binding and the stamp over from otra without touching the database. otra
// must be a different object, because Limpiar runs first and would empty it. otra is cleared at
// the end, so the two do not stay bound to the same order.
void clsRenglonServicio::TomarRenglonesDe(clsRenglonServicio& otra) {
  Limpiar();
  motivo_.clear();
  lineas_ = std::move(otra.lineas_);
  idOrdenRegistro_ = otra.idOrdenRegistro_;
  vinculo_ = otra.vinculo_;
  sello_ = otra.sello_;
  otra.Limpiar();
}
