<html><head><meta http-equiv="Content-Type" content="text/html; charset=gb2312"><title>公司常用文档</title><style>body{font-family:"DejaVu Sans","WenQuanYi Micro Hei","Microsoft YaHei",SimSun,sans-serif;font-size:15px;color:#222;background:#fff;margin:12px 20px;line-height:1.7}h1{font-size:22px;color:#1a4f8b;border-bottom:2px solid #1a4f8b;padding-bottom:4px}h2{font-size:17px;color:#1a4f8b;margin:18px 0 6px}a{color:#1a4f8b;text-decoration:none}a:hover{text-decoration:underline}.note{font-size:12px;color:#666}table{border-collapse:collapse}table.list th,table.list td{border:1px solid #ccc;padding:3px 10px;text-align:left;vertical-align:top}table.list th{background:#eef3fa;white-space:nowrap}</style></head><body>
<h1>公司常用文档</h1>
<ul>
<li><a href="../page_gs/doc1.htm">企业名称预先核准申请书</a></li>
<li><a href="../page_gs/doc2.htm">企业名称预先核准通知书</a></li>
<li><a href="../page_gs/Gong_Si_Fa.htm">中华人民共和国公司法</a></li>
<li><a href="../page_gs/doc888.htm">更多下载...</a></li>
</ul>
<h2>取名知识</h2>
<ul>
<li><a href="../page_Gs/xuzhi.htm">重要取名知识(必看)</a></li>
</ul>
</body></html>
